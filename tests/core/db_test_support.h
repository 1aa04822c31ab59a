#pragma once

#include "TestHome.h"
#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/TListDBModule.h"
#include "model/TTheList.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A fresh program folder with an opened database module; the log holds only this module's lines.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override { reopen(); }

    void reopen()
    {
        m_module.reset();
        TLogger::instance().clearForTesting();
        m_module = std::make_unique<TListDBModule>(m_home.path(), TLogger::instance());
    }

    SqliteConnection &db() { return m_module->connection(); }
    int count(const QString &sql) { return db().scalarInt(sql); }

    TestHome m_home;
    std::unique_ptr<TListDBModule> m_module;
};

// Records what a store or load reports.
struct RecordingProgress : IProgress
{
    QStringList texts;
    int maximum = -1;
    int position = -1;
    int calls = 0;
    void setText(const QString &text) override { texts << text; ++calls; }
    void setMaximum(int value) override { maximum = value; ++calls; }
    void setPosition(int value) override { position = value; ++calls; }
};

// A list with every field filled: Cyrillic of both cases, single and double quotes, numbers with a
// fraction, dates with one-digit day, empty texts, three officials and activities, two
// subdivisions (one without a section).
TTheList sampleList();

// The list with the keys of its basis rows forgotten, as a list is before it is stored.
TTheList withoutBasisKeys(TTheList list);

// Prints every field of the list, its subdivisions, positions, employees and work periods as
// "path=value" lines, so that two lists that differ show a readable difference.
void PrintTo(const TTheList &list, std::ostream *out);
