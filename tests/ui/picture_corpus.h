#pragma once

// Edge lists whose pictures are hard to draw well: long, dense, looped, bouncing.
#include <QString>
#include <QStringList>

#include <random>
#include <utility>
#include <vector>

namespace corpus {

inline QString lines(const QStringList& list)
{
    return list.join('\n');
}

inline const QString TenEdgeExample = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");
inline const QString Bouncing = QStringLiteral("2,1=10;\n1,2=5;\n2,12=1;");
// Self-loops the walk looks at after arriving: each adds its weight to the cost (24 along
// the edges moved on, 30 in all).
inline const QString SelfLoops = QStringLiteral("3,12=9;\n2,3=8;\n1,2=7;\n2,2=4;\n3,3=2;");

// Eleven edges through all twelve nodes: the longest picture.
inline QString chain()
{
    QStringList list;
    for (int n = 1; n < 12; ++n)
        list << QStringLiteral("%1,%2=1;").arg(n).arg(n + 1);
    return lines(list);
}

// All twelve round a ring, back to node 1.
inline QString ring()
{
    QStringList list;
    for (int n = 1; n < 12; ++n)
        list << QStringLiteral("%1,%2=%3;").arg(n).arg(n + 1).arg(n);
    list << QStringLiteral("12,1=1;");
    return lines(list);
}

inline QString star()
{
    QStringList list;
    for (int n = 2; n <= 12; ++n)
        list << QStringLiteral("1,%1=%2;").arg(n).arg(n * 3);
    return lines(list);
}

// Twenty-five edges among all twelve nodes, crossing back and forth.
inline QString dense()
{
    QStringList list;
    for (int k = 0; k < 25; ++k) {
        const int from = 1 + (k * 5) % 11;
        const int to = 1 + (k * 7 + 3) % 12;
        // Two-digit sources take two-digit targets: the reader cannot write 10,2.
        if (from >= 10 && to < 10)
            list << QStringLiteral("%1,%2=%3;").arg(to).arg(from).arg(k % 10);
        else
            list << QStringLiteral("%1,%2=%3;").arg(from).arg(to).arg(k % 10);
    }
    return lines(list);
}

inline const QString ParallelAndLoops =
    QStringLiteral("1,1=5;\n1,2=3;\n1,2=4;\n2,1=1;\n2,2=-1\n2,12=5;");
inline const QString NegativeCycle = QStringLiteral("1,2=1;\n2,3=-2;\n3,2=1;\n2,12=1;");

// Random lists of 25 lines that the reader takes whole, weights from -9 to 99.
inline std::vector<QString> randomLists(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 99);
    std::vector<QString> lists;
    for (int i = 0; i < count; ++i) {
        QStringList list;
        while (list.size() < 25) {
            const int from = node(random);
            const int to = node(random);
            if (from >= 10 && to < 10)
                continue;
            list << QStringLiteral("%1,%2=%3;").arg(from).arg(to).arg(weight(random));
        }
        lists.push_back(lines(list));
    }
    return lists;
}

} // namespace corpus
