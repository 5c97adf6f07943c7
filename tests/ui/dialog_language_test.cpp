// The small dialogs the program asks through speak the interface's language, and follow it
// when it changes while one is open.
#include "platform/edge_dialog.h"
#include "platform/language.h"
#include "platform/prompter.h"
#include "platform/student_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

// What a dialog of a form shows: its title, the labels of its rows, its placeholders and
// its buttons, in order.
QStringList textsOf(const QDialog& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (!field->placeholderText().isEmpty()) // a spin box's own line has none
            texts << field->placeholderText();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// As the menu switches it: the widgets hear of it from the event loop.
void speak(platform::Language language)
{
    platform::UseLanguage(language);
    QCoreApplication::processEvents();
}

} // namespace

class DialogLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { speak(platform::Language::Russian); }

    void edgeDialogFollowsTheLanguage()
    {
        speak(platform::Language::Russian);
        EdgeDialog dialog(platform::EdgeRequest{nullptr, 10, 2, 5});
        const QStringList russian{"Добавить ветвь", "Из узла:", "В узел:", "Вес:", "Добавить",
                                  "Отмена"};
        QCOMPARE(textsOf(dialog), russian);
        speak(platform::Language::English);
        QCOMPARE(textsOf(dialog),
                 (QStringList{"Add edge", "From node:", "To node:", "Weight:", "Add", "Cancel"}));
        speak(platform::Language::Russian);
        QCOMPARE(textsOf(dialog), russian);
        QCOMPARE(dialog.answer().source, 10);
    }

    // The keyboard alone adds an edge: Enter in a box presses «Добавить».
    void edgeDialogTakesEnter()
    {
        EdgeDialog dialog(platform::EdgeRequest{nullptr, 1, 12, 5});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(dialog.findChild<QSpinBox*>(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void studentDialogFollowsTheLanguage()
    {
        speak(platform::Language::English);
        StudentDialog dialog(platform::StudentRequest{nullptr, QString(), QString()});
        QCOMPARE(textsOf(dialog),
                 (QStringList{"Who is handing in the attempt",
                              "Surname and first name, ID or e-mail — as the teacher's class list "
                              "has them. The program will remember them.",
                              "Surname and first name:", "ID or e-mail:", "Smith John",
                              "as in the class list", "Save", "Cancel"}));
        QPushButton* save = dialog.findChildren<QPushButton*>().value(0); // «Save», the first
        QVERIFY(save);
        QVERIFY(!save->isEnabled()); // still waits for a name
        speak(platform::Language::Russian);
        QCOMPARE(textsOf(dialog),
                 (QStringList{"Кто сдаёт попытку",
                              "Фамилия и имя, ID или e-mail — как у учителя в списке класса. "
                              "Программа запомнит их.",
                              "Фамилия и имя:", "ID или e-mail:", "Иванов Иван",
                              "как в списке класса", "Сохранить", "Отмена"}));
        QVERIFY(!save->isEnabled());
    }

    // «Сохранить изменения?»: the three answers in the language the box opens in.
    void saveQuestionButtons_data()
    {
        QTest::addColumn<platform::Language>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Russian") << platform::Language::Russian
                                 << QStringList{"Сохранить", "Не сохранять", "Отмена"};
        QTest::newRow("English") << platform::Language::English
                                 << QStringList{"Save", "Don't Save", "Cancel"};
    }

    void saveQuestionButtons()
    {
        QFETCH(platform::Language, language);
        QFETCH(QStringList, buttons);
        speak(language);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QPushButton* cancel = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                shown << button->text();
                if (box->buttonRole(button) == QMessageBox::RejectRole)
                    cancel = qobject_cast<QPushButton*>(button);
            }
            cancel->click();
        });
        const platform::SaveChoice choice =
            platform::WidgetPrompter().askToSave({nullptr, QStringLiteral("?"), QString()});
        QCOMPARE(choice, platform::SaveChoice::Cancel);
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
    }
};

QTEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"
