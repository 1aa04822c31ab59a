/*
 * Read-only table model over a vector of submissions; the column count, cell texts and header
 * captions are all taken from SubmissionColumns.
 */
#include "submissions/SubmissionsTableModel.h"

#include "correction/SubmissionColumns.h"

void SubmissionsTableModel::setSubmissions(std::vector<Submission> submissions)
{
    // A full reset, since the whole vector is replaced; attached views drop their selection and
    // query every row again.
    beginResetModel();
    m_submissions = std::move(submissions);
    endResetModel();
}

int SubmissionsTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent index has no children.
    return parent.isValid() ? 0 : int(m_submissions.size());
}

int SubmissionsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SubmissionColumns::Count;
}

QVariant SubmissionsTableModel::data(const QModelIndex &index, int role) const
{
    // Only DisplayRole is answered; every other role gets an empty QVariant.
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return SubmissionColumns::text(submission(index.row()), index.column());
}

QVariant SubmissionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return SubmissionColumns::caption(section);
}
