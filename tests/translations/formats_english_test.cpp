// Graph files, exports and attempt files in English: each refusal with its row and column,
// each note with its nodes, the counts in their English forms; and an edge list exported
// under an English header reads back as the list it was.
#include "formats/attempt_file.h"
#include "formats/export_file.h"
#include "formats/graph_file.h"
#include "formats/graph_text.h"
#include "platform/file_details_model.h"
#include "platform/text_file.h"
#include "route/formats/edge_table.h"
#include "route/formats/graph_export.h"
#include "route/formats/graph_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

using route::ImportOptions;
using route::ZeroRule;

// Runs the reading and gives back the words of the exception it ends in. A reading that succeeds
// gives "(read)", so a case that expected a refusal fails with a clear mismatch. Only exceptions
// derived from std::exception are turned into text.
std::string refusalOf(const std::function<void()>& reading)
{
    try {
        reading();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(read)";
}

// Looks for one note by its full text, at any position. Other notes beside it do not matter, so a
// case need name only the one it is about.
bool hasNote(const std::vector<std::string>& notes, const std::string& note)
{
    for (const std::string& said : notes) {
        if (said == note)
            return true;
    }
    return false;
}

// A header and `count` copies of the edge 1 → 12. The weight is k % 10, so it stays one digit and
// only the number of edges can be refused: with count 26 the last edge stands on row 27, because
// the header is row 1.
std::string manyEdges(int count)
{
    std::string text = "from;to;weight\n";
    for (int k = 0; k < count; ++k)
        text += "1;12;" + std::to_string(k % 10) + "\n";
    return text;
}

// Thirteen rows of thirteen zeros: the matrix is square, so the limit on nodes is what refuses it.
std::string thirteenNodes()
{
    std::string text;
    for (int row = 0; row < 13; ++row)
        text += "0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    return text;
}

// Seven nodes, one edge from the first to the last: node 7 becomes the goal.
std::string sevenNodes()
{
    std::string text = "0 0 0 0 0 0 5\n";
    // Starts at 1 because the first row is already in the text; six more rows make the matrix 7×7
    // and therefore square.
    for (int row = 1; row < 7; ++row)
        text += "0 0 0 0 0 0 0\n";
    return text;
}

TEST(FormatsInEnglish, TableRefusalsNameTheirRowAndColumn)
{
    // Each text is paired with its whole refusal, compared byte for byte, so typographic quotes,
    // dashes and the long minus of “−9” count. Rows and columns are numbered from 1 and a header
    // takes a row: in "from;to;weight\n1;12;-10" the weight is at row 2, column 3.
    const struct {
        std::string text;
        std::string said;
    } cases[] = {
        // Weights and edges no edge list holds.
        {"0;7;0;0\n0;0;5;0\n0;150;0;0\n0;0;0;0\n",
         "Row 3, column 2: weight 150 does not fit in two characters (−9 to 99)"},
        {"from;to;weight\n1;12;-10\n",
         "Row 2, column 3: weight -10 does not fit in two characters (−9 to 99)"},
        {manyEdges(26),
         "Row 27, column 3: edge 26 is one too many: an edge list reads only the first 25"},
        {"0;2,5\n0;0\n",
         "Row 1, column 2: weight 2,5 is not a whole number, and an edge list holds whole weights "
         "only"},
        {"0;x\n0;0\n",
         "Row 1, column 2: “x” is neither a weight nor a “no edge” mark (empty, -, ∞, inf)"},
        // Matrices that are not square, every way they say it.
        {"0;1;2;4\n0;0;3;4\n", "The 2×4 matrix is not square"},
        {"0;1;2\n0;0\n0;0;0\n", "Row 2: 2 cells, but row 1 has 3: a weight matrix must be square"},
        {"0;1\n5\n", "Row 2: 1 cell, but row 1 has 2: a weight matrix must be square"},
        {"1;2;7;;\n2;12;5;;\n",
         "The 2×5 matrix is not square: columns 4–5 are empty in every row — extra separators at "
         "the ends of the lines?"},
        {"0;7;0;\n0;0;5;\n0;0;0;\n",
         "The 3×4 matrix is not square: column 4 is empty in every row — extra separators at the "
         "ends of the lines?"},
        {"0;7;9\n0;0;5\n0;0;0\n;;\n",
         "The file reads neither as a weight matrix nor as an edge list — as a weight matrix: The "
         "4×3 matrix is not square: row 4 holds only empty cells; as an edge list: Row 1, column "
         "1: node 0 is outside the range 1 to 12"},
        {"1 2 3\n1 0 7 9\n2 0 0 10\n3 0 0 0\n4 0 0 0\n",
         "Row 5: 4 rows of weights, but the header (row 1) names 3 nodes: a weight matrix must be "
         "square"},
        {"1 2\n1 0 4\n",
         "1 row of weights, but the header (row 1) names 2 nodes: a weight matrix must be square"},
        {thirteenNodes(), "The matrix has 13 nodes, but a graph has at most 12"},
        // Names that are no node numbers.
        {";A;B;C\nA;0;7;9\nB;0;0;10\nC;0;0;0\n",
         "Row 1, column 2: “A” is not a node number: the nodes of a matrix are named by the "
         "numbers 1 to 12"},
        {"№;1;2;20\n1;0;1;0\n2;0;0;0\n20;0;0;0\n",
         "Row 1, column 4: node 20 is outside the range 1 to 12"},
        {"1 2\n2 0 1\n1 0 0\n",
         "Row 2, column 1: the row is named node 2, but column 2 node 1: rows and columns must "
         "come in the same order"},
        // Both readings, and how to tell the file which is meant.
        {";7;9\n7;;10\n9;10;\n",
         "The matrix reads two ways: with node numbers in the first row and the first column (2 "
         "nodes, 2 edges) and without numbers, as weights only (3 nodes, 6 edges). Write “#” in "
         "the top left cell if these are node numbers, or “-” if they are weights"},
        {"1;2;7\n2;3;5\n3;12;4\n",
         "The file reads two ways: as a 3×3 weight matrix (9 edges) and as an edge list “from; "
         "to; weight” (3 edges). Add a header row: “from;to;weight” for the list, or node "
         "numbers above the matrix's columns"},
        // CSV edge lists.
        {"from;to;weight\n1;13;4\n", "Row 2, column 2: node 13 is outside the range 1 to 12"},
        {"from;to;weight\n1;x;4\n", "Row 2, column 2: “x” is not a node number"},
        {"from;to;weight\n1;2;\n", "Row 2, column 3: the edge has no weight"},
        {"from;to;weight\n1;2;seven\n", "Row 2, column 3: “seven” is not a weight"},
        {"from;to;weight\n1;2;7;9\n", "Row 2: 4 cells, but an edge has three: from, to, weight"},
        {"from;to;weight\n1;2;7\n3\n", "Row 3: 1 cell, but an edge has three: from, to, weight"},
        {"#;from;to;weight\n1;1;2\n",
         "Row 2: 3 cells, but a numbered edge has four: number, from, to, weight"},
    };
    // The empty braces pass default import options, so neither a goal nor a rule for zeros is
    // chosen here. The table's text is printed when a case fails, since the messages alone may not
    // tell which input it was.
    for (const auto& c : cases)
        EXPECT_EQ(refusalOf([&] { route::ReadGraphTable(c.text, {}); }), c.said) << c.text;
}

// A row that a spreadsheet padded with separators, where no header says the cells past
// the weight are none.
TEST(FormatsInEnglish, EdgeRowWithEmptyCellsAtItsEnd)
{
    // Calls the edge reader directly, past the choice between matrix and edge list that
    // ReadGraphTable makes. The second row, 2;12;5;;, splits into five cells: three for the edge
    // and two empty ones, which the message counts separately.
    EXPECT_EQ(refusalOf([] { route::ReadEdgeTable(route::ReadCellTable("1;2;7\n2;12;5;;\n")); }),
              "Row 2: 5 cells, but an edge has three: from, to, weight (2 empty at the end — "
              "extra separators at the ends of the lines?)");
    // With a number column an edge takes four cells, so the six cells of 1;1;2;7;; again leave two
    // empty at the end.
    EXPECT_EQ(refusalOf([] {
                  route::ReadEdgeTable(route::ReadCellTable("#;a;b;c;d\n1;1;2;7;;\n"));
              }),
              "Row 2: 6 cells, but a numbered edge has four: number, from, to, weight (2 empty at "
              "the end — extra separators at the ends of the lines?)");
}

TEST(FormatsInEnglish, ImportNotesSayHowTheFileWasRead)
{
    // The first option is the node to make the goal, the second the reading of zeros. With goal 2
    // in a table that also has a node 12, the two numbers change places. A zero off the diagonal
    // is no edge in one table, but an edge of weight 0 in the one that marks its gaps with “-”.
    const struct {
        std::string text;
        ImportOptions options;
        std::string note;
    } cases[] = {
        {sevenNodes(), {}, "node 7 written as 12"},
        {"№;1;2;12\n1;0;4;5\n2;0;0;3\n12;0;0;0\n",
         {2, ZeroRule::Auto},
         "node 2 written as 12, node 12 as 2"},
        {sevenNodes(), {}, "edges written row by row from the top of the matrix, each row from left to right"},
        {"№;1;2;12\n1;0;4;0\n2;0;0;3\n12;0;0;0\n", {}, "0 off the diagonal read as “no edge”, as in textbooks"},
        {"-;0;-\n5;-;-\n-;-;-\n", {}, "0 off the diagonal read as an edge of weight 0"},
        {";7;14\n7;;10\n14;10;\n",
         {},
         "the first row and the first column read as weights: as node numbers they do not read "
         "(Row 1, column 3: node 14 is outside the range 1 to 12)"},
        {"from;to;weight\n1;12;7\n", {}, "edges written in the order of the file's rows"},
        {"#;from;to;weight\n1;1;2;7\n2;2;12;5\n", {}, "the first column (“#”) holds row numbers and is not read"},
        {"No.;from;to;weight\n1;1;2;7\n2;2;12;5\n", {}, "the first column (“No.”) holds row numbers and is not read"},
        {"Number;From;To;Weight\n1;1;12;7\n", {}, "the first column (“Number”) holds row numbers and is not read"},
    };
    for (const auto& c : cases) {
        // One reading may leave several notes: the seven-node matrix is listed twice, once for its
        // renamed goal and once for the order of its edges. A refusal here would throw and fail
        // the test.
        const route::TableGraph read = route::ReadGraphTable(c.text, c.options);
        EXPECT_TRUE(hasNote(read.lines.notes, c.note)) << c.note;
    }
}

TEST(FormatsInEnglish, GoalTheFileCannotGive)
{
    // Node 1 does exist in this 3×3 matrix; it is refused because the path starts there.
    EXPECT_EQ(refusalOf([] { route::ReadMatrixFile("0;1;0\n0;0;1\n0;0;0\n", {1, ZeroRule::Auto}); }),
              "Node 1 is the start of the path: it cannot be made the goal");
    // The 2×2 matrix ends at node 2, so a goal of 5 names nothing in it.
    EXPECT_EQ(refusalOf([] { route::ReadMatrixFile("0;1\n0;0\n", {5, ZeroRule::Auto}); }),
              "The file has no node 5: it cannot be made the goal");
}

// The header is written in the interface's language and read back in either.
TEST(FormatsInEnglish, EdgeListExportReadsBack)
{
    // The edges are compared as text after the round trip, so they must be spelled the way the
    // reader writes them, including the space in "10, 2=3;" that "2,12=5;" does not have.
    const std::vector<std::string> lines = {"1,2=7;", "10, 2=3;", "2,12=5;", "12, 1=-9;"};
    const std::string csv = route::WriteEdgeTableCsv(route::ListedEdges(lines));
    // The exported rows end in \r\n, so the text up to the first \r is the header. With bare \n
    // the search would find nothing, substr would return the whole text and the comparison would
    // fail.
    EXPECT_EQ(csv.substr(0, csv.find('\r')), "from;to;weight");
    // The same four edges in three forms: as just exported, under a Russian header, and with a
    // leading number column and plain \n line ends. All must give identical lines in identical
    // order.
    for (const std::string& text :
         {csv, std::string("откуда;куда;вес\r\n1;2;7\r\n10;2;3\r\n2;12;5\r\n12;1;-9\r\n"),
          std::string("No.;from;to;weight\n1;1;2;7\n2;10;2;3\n3;2;12;5\n4;12;1;-9\n")}) {
        const route::TableGraph read = route::ReadGraphTable(text, {});
        EXPECT_EQ(read.kind, route::TableGraph::Kind::EdgeList) << text;
        EXPECT_EQ(read.lines.lines, lines) << text;
    }

    // Through the file, as the menu exports it and Open reads it.
    const QTemporaryDir folder;
    // ASSERT rather than EXPECT, because the export and the reading below need the folder. It is
    // deleted with its contents when `folder` goes out of scope.
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    // An empty string means the export had nothing to remark: an edge table keeps the order of the
    // lines, unlike the two formats in ExportsThatReorderSaySo.
    EXPECT_EQ(formats::ExportGraph(path, lines, formats::ExportFormat::EdgeTable), QString());
    const formats::GraphFile file = formats::ReadGraphFile(path);
    EXPECT_EQ(file.kind, formats::GraphFileKind::EdgeTable);
    EXPECT_EQ(file.imported.lines, lines);
}

TEST(FormatsInEnglish, ExportRefusalsNameTheirLines)
{
    const struct {
        std::vector<std::string> lines;
        std::string said;
    } cases[] = {
        {{"1,2=7;", "1,0=3;"},
         "Line 2: node 0 is outside the range 1 to 12 — a graph file has no room for such an "
         "edge"},
        {{"1,2=7;", "1,2"},
         "Line 2: “1,2” has no target node (an edge is written like this: 1,2=7;) — a graph file has no "
         "room for such an edge"},
        {{"1,2=7;", "2,12=1;", "", "1,2=3;"},
         "Lines 1 and 4: two edges 1 → 2, but a weight matrix has one cell for them"},
        {{"1,2=7;", "3,3=0;"},
         "Line 2: self-loop 3 → 3 of weight 0 — a 0 on the matrix's diagonal means “no edge”"},
    };
    // ListedEdges is called inside the lambda too, so a refusal from either step is caught. The
    // last line of each list is its offending one, which is why it labels a failure.
    for (const auto& c : cases)
        EXPECT_EQ(refusalOf([&] { route::WriteWeightMatrixCsv(route::ListedEdges(c.lines)); }),
                  c.said)
            << c.lines.back();
}

TEST(FormatsInEnglish, ExportsThatReorderSaySo)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The order matters: a matrix is read row by row and so gives 1 → 2 first, while this list
    // starts with 2 → 12.
    const std::vector<std::string> lines = {"2,12=5;", "1,2=7;"};
    EXPECT_EQ(formats::ExportGraph(folder.filePath(QStringLiteral("m.csv")), lines,
                                   formats::ExportFormat::WeightMatrix),
              QStringLiteral("A weight matrix does not keep the order of the lines: opened again, "
                             "it gives the edges row by row, and “Execute” may go another way."));
    // The third edge is what makes DOT reorder. Nodes are first named as 2, 12, 1, so the edges
    // come back as 2 → 12, 2 → 1, 1 → 2. Without 2 → 1 the order would not change and there would
    // be nothing to say.
    EXPECT_EQ(formats::ExportGraph(folder.filePath(QStringLiteral("g.dot")),
                                   {"2,12=5;", "1,2=7;", "2,1=1;"}, formats::ExportFormat::Dot),
              QStringLiteral("Graphviz reads the edges by source and target node: opened again, "
                             "the DOT file gives them in another order, and “Execute” may go "
                             "another way."));
}

TEST(FormatsInEnglish, FileDialogFiltersAndKinds)
{
    // The filter is a chain of pairs split by “|”: the words shown, then the patterns matched,
    // with “;” between patterns.
    EXPECT_EQ(formats::OpenFilter(),
              QStringLiteral("Edges and paths *.dey|*.dey|Weight matrix or CSV edge list *.csv "
                             "*.txt|*.csv;*.txt|Graphviz graph *.dot *.gv|*.dot;*.gv|“Test "
                             "yourself” attempt *.deyattempt|*.deyattempt|All files *.*|*"));
    EXPECT_EQ(formats::ExportFilter(formats::ExportFormat::WeightMatrix),
              QStringLiteral("CSV weight matrix *.csv|*.csv"));
    EXPECT_EQ(formats::ExportFilter(formats::ExportFormat::EdgeTable),
              QStringLiteral("CSV edge list *.csv|*.csv"));
    // The words show *.dot alone, while the patterns also match *.gv.
    EXPECT_EQ(formats::ExportFilter(formats::ExportFormat::Dot),
              QStringLiteral("Graphviz graph *.dot|*.dot;*.gv"));
    EXPECT_EQ(formats::KindName(formats::GraphFileKind::Matrix), QStringLiteral("weight matrix"));
    EXPECT_EQ(formats::KindName(formats::GraphFileKind::EdgeTable), QStringLiteral("CSV edge list"));
    EXPECT_EQ(formats::KindName(formats::GraphFileKind::Dot), QStringLiteral("DOT graph"));
    // One byte and nine bytes check the singular and the plural of the unit.
    EXPECT_EQ(platform::fileSizeText(1), QStringLiteral("1 byte"));
    EXPECT_EQ(platform::fileSizeText(9), QStringLiteral("9 bytes"));
}

// DOT files go through Graphviz itself, as Open reads them.
class DotInEnglish : public testing::Test
{
protected:
    // Writes the text to a file of its own and returns the path. The counter rises before use,
    // giving graph1.dot, graph2.dot and so on, so the cases of one test do not overwrite each
    // other. The destructor of `out` closes the file before the caller reads it.
    QString file(const char* text)
    {
        const QString path = folder_.filePath(QStringLiteral("graph%1.dot").arg(++files_));
        QFile out(path);
        // EXPECT and not ASSERT: googletest's fatal assertions return without a value, which a
        // function returning a QString cannot do.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return path;
    }

    // Goes through a real file instead of handing the text to a parser. A refusal leaves as an
    // exception, which refusal() depends on.
    route::ImportedLines read(const char* text)
    {
        return formats::ReadGraphFile(file(text)).imported;
    }

    // Gives "(read)" when the graph is accepted, as refusalOf does.
    std::string refusal(const char* text)
    {
        return refusalOf([&] { read(text); });
    }

private:
    QTemporaryDir folder_;
    // Googletest builds a new fixture for each test, so the folder and the count start afresh
    // every time.
    int files_ = 0;
};

TEST_F(DotInEnglish, Refusals)
{
    // Edges are named by their nodes here, not by row and column as in the tables. The texts stay
    // const char* because the fixture's helpers take them so.
    const struct {
        const char* text;
        std::string said;
    } cases[] = {
        {"digraph {\n 1 -> 2 [label=7, dir=none]\n 2 -> 12 [label=5]\n}\n",
         "Edge 1 → 2: dir=none is an edge without a direction; for an edge both ways write "
         "dir=both"},
        {"digraph a {\n 1 -> 12 [label=7]\n}\ndigraph b {\n 1 -> 2 [label=3]\n}\n",
         "The file holds 2 graphs, but the edge list reads one: leave one graph in the file"},
        {"graph {\n 1 -- 12 [label=7]\n}\n",
         "The graph in the file is undirected (graph): the edges of an edge list go one "
         "way, so a digraph is needed"},
        {"digraph {\n a -> 12 [label=7]\n}\n",
         "Node “a”: nodes must be named by the numbers 1 to 12"},
        {"digraph {\n 1 -> 12\n}\n",
         "Edge 1 → 12: the edge has no weight (write label=7 or weight=7)"},
        {"digraph {\n 1 -> 12 [label=x]\n}\n", "Edge 1 → 12: label=“x” is not a weight"},
        {"digraph {\n 1 -> 12 [label=\"2.5\"]\n}\n",
         "Edge 1 → 12: weight 2.5 is not a whole number, and an edge list holds whole weights "
         "only"},
        {"digraph {\n 1 -> 12 [label=150]\n}\n",
         "Edge 1 → 12: weight 150 does not fit in two characters (−9 to 99)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.text), c.said) << c.text;
    // Graphviz's own words follow ours.
    EXPECT_EQ(refusal("digraph {\n 1 -> \n").rfind("Graphviz did not accept the file: ", 0), 0u);
}

TEST_F(DotInEnglish, Notes)
{
    // The strict graph keeps the later weight, 3 instead of 7. In the fourth graph nodes are first
    // named as 2, 12, 1, 3, so 2 → 3 moves ahead of 1 → 2 and the note on order is due.
    const struct {
        const char* text;
        std::string note;
    } cases[] = {
        {"digraph {\n 1 -> 2 [label=7, dir=both]\n 2 -> 12 [label=5]\n}\n",
         "edge 1 → 2 with dir=both read as two: 1 → 2 and 2 → 1"},
        {"digraph {\n 2 -> 1 [label=7, dir=back]\n 2 -> 12 [label=5]\n}\n",
         "edge 2 → 1 with dir=back read as 1 → 2"},
        {"strict digraph {\n 1 -> 2 [label=7]\n 1 -> 2 [label=3]\n 2 -> 12 [label=5]\n}\n",
         "strict graph: edge 1 → 2 is written 2 times in the file, but strict keeps one — one is "
         "read, weight 3"},
        {"digraph {\n 2 -> 12 [label=5]\n 1 -> 2 [label=7]\n 2 -> 3 [label=1]\n}\n",
         "edges written in Graphviz's order, not in the order of the file's lines: by source "
         "node, out of one node by target node, the nodes in the order they are first named"},
        {"digraph {\n 1 -> 2 [label=7]\n 2 -> 7 [label=5]\n}\n", "node 7 written as 12"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(hasNote(read(c.text).notes, c.note)) << c.note;
}

TEST(FormatsInEnglish, EncodingRefusals)
{
    // A byte order mark and then half a surrogate pair.
    const QByteArray brokenUtf16("\xFF\xFE\x31\x00\x00\xD8", 6);
    // After the mark FF FE come 31 00, the digit 1, and 00 D8, the high surrogate D800 with no low
    // one after it. The length is given because the bytes contain zeros.
    EXPECT_EQ(refusalOf([&] { formats::decodeGraphText(brokenUtf16); }),
              "The file is marked as UTF-16 LE text, but its bytes are not valid in that encoding");
    // Six bytes: 1, ; and 2, each followed by a zero. The zero before the 2 is written \000
    // because an octal escape takes up to three digits, and \02 would be a single byte of value 2.
    const QByteArray unmarked("1\0;\0002\0", 6);
    EXPECT_EQ(refusalOf([&] { formats::decodeGraphText(unmarked); }),
              "The file contains null bytes: it looks like UTF-16 without a byte order mark. Save "
              "it as “CSV UTF-8” or “Unicode Text”");
}

TEST(FormatsInEnglish, AttemptFileProblems)
{
    route::AttemptRecord record;
    record.lines = {"1,2=7;"};
    // The damaged files are made by replacing text in these bytes. QByteArray::replace changes
    // nothing when it finds no match, so the patterns must follow the writer's spacing exactly;
    // otherwise the file stays whole and its case fails.
    const QByteArray written = AttemptFileBytes(record);
    QByteArray edited = written;
    // A number where true or false belongs: the file still parses as JSON, and the fault lies in
    // the type of one field.
    edited.replace("\"graded\": false", "\"graded\": 1");
    QByteArray later = written;
    later.replace("\"formatVersion\": 1", "\"formatVersion\": 2");
    QByteArray unnumbered = written;
    unnumbered.replace("\"formatVersion\": 1", "\"formatVersion\": \"one\"");
    const struct {
        QByteArray bytes;
        std::string problem;
    } cases[] = {
        {"", "not an attempt file: the file is empty"},
        {"{}", "not an attempt file: it has no “\"format\": \"deyroute-attempt\"”"},
        {later, "an attempt file of version 2: this program reads version 1"},
        {unnumbered, "an attempt file without a version number: this program reads version 1"},
        {edited, "the attempt file is damaged: field “graded” is not true or false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAttemptBytes(c.bytes).problem, c.problem) << c.bytes.left(60).constData();
    // Dropping the last 20 bytes leaves the JSON unclosed. Only the beginning of the message and
    // the presence of a byte position are checked, so the reason in between and the number may
    // vary.
    const std::string cut = ReadAttemptBytes(written.left(written.size() - 20)).problem;
    EXPECT_EQ(cut.rfind("the attempt file is cut short or damaged (", 0), 0u) << cut;
    EXPECT_NE(cut.find(", byte "), std::string::npos) << cut;
    // Relies on the temporary folder holding no file of this name.
    EXPECT_EQ(ReadAttemptSummary(QDir::temp().filePath(QStringLiteral("no-such-try.deyattempt")))
                  .problem,
              "no such file");
}

// The file errors were English all along; the catalogue keeps them so.
TEST(FormatsInEnglish, FileErrors)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("program"));
    QFile out(program);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Sixty-four zero bytes stand for a binary file. It is closed afterwards so that the bytes are
    // on disk before the check opens it.
    out.write(QByteArray(64, '\0'));
    out.close();
    EXPECT_EQ(refusalOf([&] { platform::requireTextFile(program); }),
              QStringLiteral("Cannot open file \"%1\". Is not a text file").arg(program).toStdString());
}

} // namespace
