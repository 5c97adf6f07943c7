#include "prompter.h"

#include "edge_dialog.h"
#include "file_details_model.h"
#include "student_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void WidgetPrompter::showMessage(const MessageRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    request.caption, request.text, QMessageBox::Ok, request.owner);
    box.exec();
}

std::optional<QString> WidgetPrompter::chooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(request.owner);
    const bool open = request.kind == FileDialogKind::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The user sees the filter's name alone; the patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Saving replaces an existing file without asking, as the program always has.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, where the desktop has none, writes sizes and dates in Russian too.
    dialog.setProxyModel(new FileDetailsModel(&dialog));
    dialog.setNameFilters(QStringList{request.filterName + " (" + request.patterns.join(' ') + ")"}
                          << request.moreFilters);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<EdgeAnswer> WidgetPrompter::askEdge(const EdgeRequest& request)
{
    EdgeDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

std::optional<StudentAnswer> WidgetPrompter::askStudent(const StudentRequest& request)
{
    StudentDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

SaveChoice WidgetPrompter::askToSave(const SaveRequest& request)
{
    QMessageBox box(QMessageBox::Question, request.caption, request.text, QMessageBox::NoButton,
                    request.owner);
    QPushButton* save = box.addButton(QCoreApplication::translate("WidgetPrompter", "Сохранить"),
                                      QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(
        QCoreApplication::translate("WidgetPrompter", "Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("WidgetPrompter", "Отмена"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

} // namespace platform
