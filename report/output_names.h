#pragma once

#include <QString>

#include <vector>

namespace report {

// Where one file's picture and PDF go in their folders. Thirty hand-ins all called lab.dey
// in folders of their own each keep their own: the files' folders are kept below the
// folder they all share.
struct OutputName
{
    QString shown; // the file's path below the shared folder, "ivanov/lab.dey": its PDF's name
    QString stem; // the same without ".dey": the outputs are ПАПКА/stem.svg and ПАПКА/stem.pdf
    // An earlier file whose outputs these would replace, or -1. Names differing only in
    // case count as the same, since a USB stick or a Windows share keeps only one of them.
    int takenBy = -1;
    bool sameFile = false; // that earlier file is this one named again
};

// One for each of `files`, in their order; names relative to `workingFolder`.
std::vector<OutputName> outputNames(const std::vector<QString>& files,
                                    const QString& workingFolder);

} // namespace report
