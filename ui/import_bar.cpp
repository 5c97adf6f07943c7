#include "import_bar.h"

#include "platform/application.h"
#include "platform/memo.h"
#include "route/core/types.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString edgeCount(qsizetype count)
{
    const qsizetype last = count % 10;
    const qsizetype lastTwo = count % 100;
    const QString word = last == 1 && lastTwo != 11 ? QStringLiteral("ветвь")
                         : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)
                             ? QStringLiteral("ветви")
                             : QStringLiteral("ветвей");
    return QString::number(count) + u' ' + word;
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
      zeroLabel_(new QLabel(choices_)), goal_(new GoalBox(choices_)),
      zero_(new QComboBox(choices_)), close_(new QToolButton(this))
{
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* goalLabel = new QLabel(QStringLiteral("Цель (узел файла):"), choices_);
    goal_->setRange(0, 12);
    // 0 leaves it to the file: its node 12, or else its last node.
    goal_->setSpecialValueText(QStringLiteral("последний"));
    goalLabel->setBuddy(goal_);

    zeroLabel_->setText(QStringLiteral("0 в матрице:"));
    zero_->addItem(QStringLiteral("определить по файлу"), static_cast<int>(route::ZeroRule::Auto));
    zero_->addItem(QStringLiteral("нет ветви"), static_cast<int>(route::ZeroRule::NoEdge));
    zero_->addItem(QStringLiteral("ветвь веса 0"), static_cast<int>(route::ZeroRule::Weight));
    zeroLabel_->setBuddy(zero_);

    close_->setText(QStringLiteral("×"));
    close_->setAccessibleName(QStringLiteral("Закрыть"));
    close_->setAutoRaise(true);

    auto* choices = new QHBoxLayout(choices_);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(goalLabel);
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
    route::ImportOptions options;
    if (goal_->value() != 0)
        options.goal = goal_->value();
    options.zero = static_cast<route::ZeroRule>(zero_->currentData().toInt());
    return options;
}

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
        note_->setText(QStringLiteral("Список изменён после открытия файла «%1»; Ctrl+Z в "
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
    note_->setText(reading->note);
}

void ImportBar::read(const QString& path, const route::ImportOptions& options)
{
    const formats::GraphFile file = formats::ReadGraphFile(path, options);
    QStringList lines;
    for (const std::string& line : file.imported.lines)
        lines.append(QString::fromStdString(line));
    // One edit, so that one Undo brings back the list the box had.
    QTextCursor cursor(memo_->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
    path_ = path;

    QStringList notes;
    for (const std::string& note : file.imported.notes)
        notes.append(QString::fromStdString(note));
    QString text = QStringLiteral("«%1»: %2, %3")
                       .arg(QFileInfo(path_).fileName(), formats::KindName(file.kind))
                       .arg(edgeCount(lines.size()));
    if (!notes.isEmpty())
        text += QStringLiteral("; ") + notes.join(QStringLiteral("; "));
    readings_.prepend({memo_->toPlainText(), goal_->value(), zero_->currentIndex(),
                       file.kind == formats::GraphFileKind::Matrix, text + u'.'});
    followList();
    emit linesWritten();
    emit shownChanged(true);
}

QString ImportBar::note() const
{
    return note_->text();
}
