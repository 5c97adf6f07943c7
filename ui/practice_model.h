#pragma once

#include "route/practice/practice_session.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <string>

// «Проверь себя»: the student's table over an attempt. The cells are plain text as typed;
// a checked cell ends in ✓ or ✗, with the reason for a ✗ in its tool tip and accessible
// description; a cell whose text is no label says why at once, the text left as typed. A
// row the program filled in is set apart in italic on a blue-grey ground, its heading and
// its cells' descriptions saying «подсказка» or «показано». Its words are the language's of
// the moment; retranslate() has them said again in a new one.
class PracticeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    PracticeModel(std::shared_ptr<route::PracticeSession> session, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    route::PracticeSession& session() { return *session_; }
    const route::PracticeSession& session() const { return *session_; }
    const std::shared_ptr<route::PracticeSession>& sharedSession() const { return session_; }

    // The session's actions, with the table told of the rows and marks they change. Each
    // returns the sentence for under the table.
    QString check(int row);
    QString showStep(int row);
    QString showSolution();
    QString gradeTable(); // «at the end»
    QString changeSettings(route::PracticeSettings settings, route::PracticeMode mode);
    // Any other of the session's actions.
    QString act(const std::function<std::string(route::PracticeSession&)>& action);

    // A new language: the reasons worded again and the views told of every heading and
    // cell, the rows as typed kept; the cell `editing` (an open editor's) is left as it is
    // on the screen.
    void retranslate(const QModelIndex& editing = {});

signals:
    // A cell's text taken from the student (typed, or a node named by a click).
    void textEntered(const QModelIndex& index);

private:
    QString mark(const QModelIndex& index) const; // "✓", "✗" or nothing
    QString reason(const QModelIndex& index) const;
    template <typename Action> QString change(Action action);

    std::shared_ptr<route::PracticeSession> session_;
};
