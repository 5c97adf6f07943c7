/*
 * Loads a graph file into the memo as edge list lines and lets the user reread it with another
 * goal node or another meaning of zero. import() checks the file's kind, resets both choices and
 * calls read(), which replaces the memo's text, writes the note and emits shownChanged(true). A
 * later change of a choice goes through reread() with the remembered path.
 */
#include "import_bar.h"

#include "platform/application.h"
#include "platform/memo.h"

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

// Picks the Russian plural by the last digits: 21 takes the form for one, 22 to 24 the form for a
// few, and 0, 5, 11 and 112 the form for many. The teens are tested through the last two digits.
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

} // namespace

ImportBar::ImportBar(platform::Memo* memo, QWidget* parent)
    : QWidget(parent), memo_(memo), note_(new QLabel(this)), zeroLabel_(new QLabel(this)),
      goal_(new QSpinBox(this)), zero_(new QComboBox(this)), close_(new QToolButton(this))
{
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* goalLabel = new QLabel(QStringLiteral("Цель (узел файла):"), this);
    // The special text appears at the range's minimum, so 0 must remain the lowest value.
    goal_->setRange(0, 12);
    // 0 leaves it to the file: its node 12, or else its last node.
    goal_->setSpecialValueText(QStringLiteral("последний"));
    goalLabel->setBuddy(goal_);

    zeroLabel_->setText(QStringLiteral("0 в матрице:"));
    // import() returns to index 0, so the automatic rule must stay first.
    zero_->addItem(QStringLiteral("определить по файлу"), static_cast<int>(route::ZeroRule::Auto));
    zero_->addItem(QStringLiteral("нет ветви"), static_cast<int>(route::ZeroRule::NoEdge));
    zero_->addItem(QStringLiteral("ветвь веса 0"), static_cast<int>(route::ZeroRule::Weight));
    zeroLabel_->setBuddy(zero_);

    close_->setText(QStringLiteral("×"));
    close_->setAccessibleName(QStringLiteral("Закрыть"));
    close_->setAutoRaise(true);

    auto* choices = new QHBoxLayout;
    choices->addWidget(goalLabel);
    choices->addWidget(goal_);
    choices->addSpacing(12);
    choices->addWidget(zeroLabel_);
    choices->addWidget(zero_);
    choices->addStretch(1);
    choices->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(note_);
    layout->addLayout(choices);

    const auto command = [this] {
        platform::Application::instance().runCommand([this] { reread(); });
    };
    // Connected after the items are added, since the first addItem() already changes the current
    // index.
    connect(goal_, &QSpinBox::valueChanged, this, command);
    connect(zero_, &QComboBox::currentIndexChanged, this, command);
    // The bar does not hide itself; whoever receives the signal does that.
    connect(close_, &QToolButton::clicked, this, [this] { emit shownChanged(false); });
}

route::ImportOptions ImportBar::options() const
{
    route::ImportOptions options;
    // At 0 the goal keeps the default it has in ImportOptions.
    if (goal_->value() != 0)
        options.goal = goal_->value();
    options.zero = static_cast<route::ZeroRule>(zero_->currentData().toInt());
    return options;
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
    // This first read just settles the kind; a plain edge list returns false with memo and choices
    // untouched. read() then reads the file again.
    const formats::GraphFile file = formats::ReadGraphFile(path, fresh);
    if (file.kind == formats::GraphFileKind::EdgeListText)
        return false;
    {
        // Without the blockers, resetting a choice would trigger reread() and put the previous
        // file back into the memo.
        const QSignalBlocker goalQuiet(goal_);
        const QSignalBlocker zeroQuiet(zero_);
        goal_->setValue(0);
        zero_->setCurrentIndex(0);
    }
    read(path, fresh);
    return true;
}

void ImportBar::reread()
{
    if (!path_.isEmpty())
        read(path_, options());
}

void ImportBar::read(const QString& path, const route::ImportOptions& options)
{
    const formats::GraphFile file = formats::ReadGraphFile(path, options);
    path_ = path;
    QStringList lines;
    for (const std::string& line : file.imported.lines)
        lines.append(QString::fromStdString(line));
    // One edit, so that one Undo brings back the list the box had.
    QTextCursor cursor(memo_->document());
    // Editing through a cursor keeps the undo history, which setPlainText() would clear.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();

    QStringList notes;
    for (const std::string& note : file.imported.notes)
        notes.append(QString::fromStdString(note));
    QString text = QStringLiteral("«%1»: %2, %3")
                       .arg(QFileInfo(path_).fileName(), formats::KindName(file.kind))
                       .arg(edgeCount(lines.size()));
    if (!notes.isEmpty())
        text += QStringLiteral("; ") + notes.join(QStringLiteral("; "));
    note_->setText(text + u'.');
    const bool matrix = file.kind == formats::GraphFileKind::Matrix;
    // The zero choice is offered for a matrix alone.
    zeroLabel_->setVisible(matrix);
    zero_->setVisible(matrix);
    // Sent last, when memo and note already match the file, and again after a reread.
    emit shownChanged(true);
}

QString ImportBar::note() const
{
    return note_->text();
}
