#pragma once

// The practice typed into as a student types it: keys to whatever has the focus.

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace practice_keys {

inline void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    // Enter closes the cell's editor once the key has gone through it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The first key opens the cell's editor, the rest go to it.
inline void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// A row's cells, Tab between them.
inline void typeRow(const QStringList& cells)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (!cells[i].isEmpty())
            type(cells[i]);
        if (i + 1 < cells.size())
            key(Qt::Key_Tab);
    }
}

} // namespace practice_keys
