#include "run_generate.h"

#include "answer_key.h"
#include "batch_language.h"
#include "class_list.h"
#include "quiz_xml.h"

#include "platform/application.h"
#include "platform/text_file.h"
#include "printout/exercise_pdf.h"
#include "route/course/file_stem.h"
#include "route/course/roster_variants.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace report {
namespace {

constexpr int Success = 0;
constexpr int Failure = 1;

void sayError(const std::string& program, const std::string& message)
{
    std::fflush(stdout);
    const std::string line = program + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A file the set writes, its bytes made only once nothing stands in the way.
struct Output
{
    QString path;
    std::function<QByteArray()> bytes;
};

std::vector<Output> outputsOf(const QDir& folder, const std::vector<route::Variant>& variants,
                              const GenerateRequest& request, std::uint64_t seed)
{
    std::vector<Output> outputs;
    const int count = static_cast<int>(variants.size());
    for (int i = 0; i < count; ++i) {
        outputs.push_back({folder.filePath(variantFileName(i + 1, count)),
                           [&variants, i] { return variantFileBytes(variants[i]); }});
    }
    outputs.push_back({folder.filePath(QStringLiteral("key.tsv")),
                       [&variants] { return answerKeyTsv(variants); }});
    outputs.push_back({folder.filePath(QStringLiteral("sheets.pdf")),
                       [&variants] { return ExerciseSheetsPdf(variants); }});
    outputs.push_back({folder.filePath(QStringLiteral("key.pdf")),
                       [&variants] { return AnswerKeyPdf(variants); }});
    outputs.push_back({folder.filePath(QStringLiteral("quiz.xml")), [&variants, &request, seed] {
                           return SetQuizXml(variants, request.options.difficulty, seed);
                       }});
    return outputs;
}

// A link pointing nowhere is there too: saving would write through it.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The variants a set written there before left beside the new one (a set of 6 under a set
// of 3 leaves variant-04 to variant-06), which a key of the new set would not list.
bool removeOldVariants(const std::string& program, const QDir& folder,
                       const std::vector<Output>& outputs)
{
    QStringList written;
    for (const Output& output : outputs)
        written.append(QFileInfo(output.path).fileName());
    bool removed = true;
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!isVariantFileName(name) || written.contains(name))
            continue;
        QFile old(folder.filePath(name));
        if (!old.remove()) {
            sayError(program, QCoreApplication::translate(
                                  "Generate", "не удалось удалить файл прежнего набора «%1»: %2")
                                  .arg(old.fileName(), old.errorString())
                                  .toStdString());
            removed = false;
        }
    }
    return removed;
}

// A set for a class list: whose each variant is, and the names its files take.
struct ClassSet
{
    QString list; // the list's file name without its folder and extension
    std::vector<QString> names;
    std::vector<QString> stems;
    std::vector<KeyStudent> keyStudents;
};

ClassSet classSetOf(const route::Roster& roster, const std::string& path)
{
    ClassSet set;
    set.list = QFileInfo(QFile::decodeName(path.c_str())).completeBaseName();
    std::vector<std::string> names;
    for (const route::Student& student : roster.students) {
        names.push_back(student.name);
        set.names.push_back(QString::fromStdString(student.name));
        set.keyStudents.push_back(
            {QString::fromStdString(student.name), QString::fromStdString(student.id)});
    }
    // No student's file may take the name of the set's own files.
    for (const std::string& stem : route::UniqueFileStems(names, {"key", "sheets", "quiz"}))
        set.stems.push_back(QString::fromStdString(stem));
    return set;
}

std::vector<Output> classOutputsOf(const QDir& folder, const std::vector<route::Variant>& variants,
                                   const GenerateRequest& request, const ClassSet& set)
{
    std::vector<Output> outputs;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        outputs.push_back({folder.filePath(set.stems[i] + QStringLiteral(".dey")),
                           [&variants, i] { return variantFileBytes(variants[i]); }});
    }
    outputs.push_back({folder.filePath(QStringLiteral("key.tsv")),
                       [&variants, &set] { return answerKeyTsv(variants, set.keyStudents); }});
    outputs.push_back({folder.filePath(QStringLiteral("sheets.pdf")),
                       [&variants, &set] { return ExerciseSheetsPdf(variants, set.names); }});
    outputs.push_back({folder.filePath(QStringLiteral("key.pdf")),
                       [&variants, &set] { return AnswerKeyPdf(variants, set.names); }});
    outputs.push_back({folder.filePath(QStringLiteral("quiz.xml")), [&variants, &request, &set] {
                           return RosterQuizXml(variants, set.stems, set.names,
                                                request.options.difficulty, set.list);
                       }});
    return outputs;
}

std::uint64_t chooseSeed()
{
    std::random_device device;
    return device() % 100000000u + 1;
}

} // namespace

int runGenerate(int& argc, char** argv, const std::string& program, const Invocation& invocation)
{
    const GenerateRequest& request = invocation.generate;
    // The printed pages need fonts, and fonts a GUI application: on Qt's offscreen
    // platform, so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One seed, the same files: Qt's hashes are seeded at random on every run, and the PDF
    // writer embeds its fonts in the order of one.
    QHashSeed::setDeterministicGlobalSeed();
    const QGuiApplication application(argc, argv);
    SpeakLanguageOf(invocation);
    const bool forClass = !request.roster.empty();
    const std::uint64_t seed = request.seed ? *request.seed : forClass ? 0 : chooseSeed();
    if (!request.seed && !forClass) {
        const std::string line =
            QCoreApplication::translate("Generate", "Зерно набора: %1").arg(seed).toStdString() +
            "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }

    // A class list is read whole before anything is made, so that a bad one writes nothing.
    std::vector<route::Variant> variants;
    ClassSet classSet;
    try {
        if (forClass) {
            const route::Roster roster = readClassList(request.roster);
            classSet = classSetOf(roster, request.roster);
            variants = route::RosterVariants(roster, request.secret, request.options);
        } else {
            for (const std::uint64_t variantSeed :
                 route::VariantSeeds(seed, static_cast<std::size_t>(request.count)))
                variants.push_back(route::GenerateVariant(variantSeed, request.options));
        }
    } catch (const std::runtime_error& error) {
        sayError(program, error.what());
        return Failure;
    }

    const QDir folder(QFile::decodeName(request.folder.c_str()));
    const std::vector<Output> outputs = forClass
                                            ? classOutputsOf(folder, variants, request, classSet)
                                            : outputsOf(folder, variants, request, seed);
    if (!request.force) {
        QStringList present;
        for (const Output& output : outputs) {
            if (taken(output.path))
                present.append(output.path);
        }
        if (!present.isEmpty()) {
            sayError(program,
                     QCoreApplication::translate(
                         "Generate", "ничего не записано: эти файлы уже есть (заменить их: "
                                     "--force):\n  %1")
                         .arg(present.join(QStringLiteral("\n  ")))
                         .toStdString());
            return Failure;
        }
    }
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        sayError(program, QCoreApplication::translate("Generate", "не удалось создать папку «%1»")
                              .arg(QString::fromStdString(request.folder))
                              .toStdString());
        return Failure;
    }
    for (const Output& output : outputs) {
        try {
            platform::saveFile(output.path, output.bytes());
        } catch (const platform::FileError& error) {
            sayError(program,
                     platform::errorBoxText(QString::fromUtf8(error.what())).toStdString());
            return Failure;
        }
    }
    // Only once the new set is whole: the old set's variants it has no place for.
    if (request.force && !removeOldVariants(program, folder, outputs))
        return Failure;
    return std::fflush(stdout) == 0 ? Success : Failure;
}

} // namespace report
