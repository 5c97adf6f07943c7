#include "import_bar.h"

#include "platform/application.h"
#include "platform/language.h"
#include "platform/memo.h"
#include "route/core/types.h"
#include "route/text/translate.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Russian has three forms for a count, Qt's tr() knows two: the route's translation gives them.
QString edgeCount(int count)
{
    return QString::fromStdString(
        route::Translate("ImportBar", "%n ветвь|%n ветви|%n ветвей", nullptr, count));
}

QStringList texts(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts.append(QString::fromStdString(line));
    return texts;
}

// The lines as the box is given them.
QString joined(const std::vector<std::string>& lines)
{
    return texts(lines).join(u'\n');
}

// The goal is any node but the start: the arrows and typing step over node 1.
class GoalBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override
    {
        const int to = value() + steps;
        QSpinBox::stepBy(to == route::StartNode ? steps + (steps > 0 ? 1 : -1) : steps);
    }

    QValidator::State validate(QString& text, int& place) const override
    {
        const QValidator::State state = QSpinBox::validate(text, place);
        // «1» may still become 10, 11 or 12, but is no goal by itself.
        return state == QValidator::Acceptable && valueFromText(text) == route::StartNode
                   ? QValidator::Intermediate
                   : state;
    }
};

} // namespace

ImportBar::ImportBar(platform::Memo* memo, QWidget* parent)
    : QWidget(parent), memo_(memo), note_(new QLabel(this)), choices_(new QWidget(this)),
      goalLabel_(new QLabel(choices_)), zeroLabel_(new QLabel(choices_)),
      goal_(new GoalBox(choices_)), zero_(new QComboBox(choices_)), close_(new QToolButton(this))
{
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // 0 leaves it to the file: its node 12, or else its last node.
    goal_->setRange(0, 12);
    goalLabel_->setBuddy(goal_);

    for (const route::ZeroRule rule :
         {route::ZeroRule::Auto, route::ZeroRule::NoEdge, route::ZeroRule::Weight})
        zero_->addItem(QString(), static_cast<int>(rule));
    zeroLabel_->setBuddy(zero_);

    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    retranslate();

    auto* choices = new QHBoxLayout(choices_);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(goalLabel_);
    choices->addWidget(goal_);
    choices->addSpacing(12);
    choices->addWidget(zeroLabel_);
    choices->addWidget(zero_);
    choices->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(choices_, 1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(note_);
    layout->addLayout(bottom);

    const auto command = [this] {
        platform::Application::instance().runCommand([this] { reread(); });
        // A choice the file refuses goes back to the one the box was read with.
        followList();
    };
    connect(goal_, &QSpinBox::valueChanged, this, command);
    connect(zero_, &QComboBox::currentIndexChanged, this, command);
    connect(close_, &QToolButton::clicked, this, [this] { emit shownChanged(false); });
    connect(memo_, &QPlainTextEdit::textChanged, this, &ImportBar::followList);
}

route::ImportOptions ImportBar::options() const
{
    return optionsFor(goal_->value(), zero_->currentIndex());
}

route::ImportOptions ImportBar::optionsFor(int goal, int zero) const
{
    route::ImportOptions options;
    if (goal != 0)
        options.goal = goal;
    options.zero = static_cast<route::ZeroRule>(zero_->itemData(zero).toInt());
    return options;
}

void ImportBar::retranslate()
{
    goalLabel_->setText(tr("Цель (узел файла):"));
    goal_->setSpecialValueText(tr("последний"));
    zeroLabel_->setText(tr("0 в матрице:"));
    zero_->setItemText(0, tr("определить по файлу"));
    zero_->setItemText(1, tr("нет ветви"));
    zero_->setItemText(2, tr("ветвь веса 0"));
    close_->setAccessibleName(tr("Закрыть"));
}

void ImportBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // How the file was read is the reader's sentence, said in the language of the reading:
    // each reading asks the file again, and keeps its words where the file has changed.
    for (Reading& reading : readings_) {
        if (reading.language == platform::CurrentLanguage())
            continue;
        reading.language = platform::CurrentLanguage();
        try {
            const formats::GraphFile file =
                formats::ReadGraphFile(path_, optionsFor(reading.goal, reading.zero));
            if (file.kind == reading.kind && joined(file.imported.lines) == reading.lines)
                reading.notes = texts(file.imported.notes);
        } catch (const std::exception&) {
        }
    }
    if (!path_.isEmpty())
        followList();
}

QString ImportBar::noteOf(const Reading& reading) const
{
    const QString file = QFileInfo(path_).fileName();
    const QString kind = formats::KindName(reading.kind);
    const QString edges = edgeCount(static_cast<int>(reading.lineCount));
    if (reading.notes.isEmpty())
        return tr("«%1»: %2, %3.").arg(file, kind, edges);
    return tr("«%1»: %2, %3; %4.").arg(file, kind, edges, reading.notes.join(QStringLiteral("; ")));
}

// A name that suggests an edge list is turned down unless it ends in .txt, whose real kind
// import() finds by reading it.
bool ImportBar::mayImport(const QString& path)
{
    return formats::KindByName(path) != formats::GraphFileKind::EdgeListText ||
           QFileInfo(path).suffix().toLower() == QStringLiteral("txt");
}

bool ImportBar::import(const QString& path)
{
    if (!mayImport(path))
        return false;
    // A new file starts from the file's own goal and zeros.
    route::ImportOptions fresh;
    const formats::GraphFile file = formats::ReadGraphFile(path, fresh);
    if (file.kind == formats::GraphFileKind::EdgeListText)
        return false;
    {
        const QSignalBlocker goalQuiet(goal_);
        const QSignalBlocker zeroQuiet(zero_);
        goal_->setValue(0);
        zero_->setCurrentIndex(0);
    }
    readings_.clear();
    read(path, fresh);
    return true;
}

const ImportBar::Reading* ImportBar::current() const
{
    if (path_.isEmpty())
        return nullptr;
    const QString lines = memo_->toPlainText();
    for (const Reading& reading : readings_) {
        if (reading.lines == lines)
            return &reading;
    }
    return nullptr;
}

bool ImportBar::choicesOpen() const
{
    return current() != nullptr;
}

void ImportBar::reread()
{
    // A list changed since the file was read is the user's, not the file's.
    if (choicesOpen())
        read(path_, options());
}

void ImportBar::followList()
{
    if (path_.isEmpty())
        return;
    const Reading* reading = current();
    choices_->setVisible(reading);
    if (!reading) {
        note_->setText(tr("Список изменён после открытия файла «%1»; Ctrl+Z в "
                          "списке вернёт прочитанное из него.")
                           .arg(QFileInfo(path_).fileName()));
        return;
    }
    // The choices of the reading the box holds, an undone one's too.
    const QSignalBlocker goalQuiet(goal_);
    const QSignalBlocker zeroQuiet(zero_);
    goal_->setValue(reading->goal);
    zero_->setCurrentIndex(reading->zero);
    zeroLabel_->setVisible(reading->matrix);
    zero_->setVisible(reading->matrix);
    note_->setText(noteOf(*reading));
}

void ImportBar::read(const QString& path, const route::ImportOptions& options)
{
    const formats::GraphFile file = formats::ReadGraphFile(path, options);
    // One edit, so that one Undo brings back the list the box had.
    QTextCursor cursor(memo_->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(joined(file.imported.lines));
    cursor.endEditBlock();
    path_ = path;

    readings_.prepend({memo_->toPlainText(), goal_->value(), zero_->currentIndex(),
                       file.kind == formats::GraphFileKind::Matrix, file.kind,
                       file.imported.lines.size(), texts(file.imported.notes),
                       platform::CurrentLanguage()});
    followList();
    emit linesWritten();
    emit shownChanged(true);
}

QString ImportBar::note() const
{
    return note_->text();
}
