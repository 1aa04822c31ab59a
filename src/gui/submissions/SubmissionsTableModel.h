/*
 * Declares a flat, read-only Qt table model that holds its submissions by value and replaces them
 * only as a whole, through setSubmissions.
 */
#pragma once

#include "exchange/Submission.h"

#include <QAbstractTableModel>

#include <vector>

// The kept submitted files as rows, with the columns SubmissionColumns describes.
class SubmissionsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSubmissions(std::vector<Submission> submissions);
    // at() throws std::out_of_range for a row outside the vector, including -1.
    const Submission &submission(int row) const { return m_submissions.at(size_t(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Submission> m_submissions;
};
