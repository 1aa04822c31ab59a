#pragma once

#include "check_test_support.h"
#include "app/IProgress.h"
#include "db/SqliteConnection.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"

#include <gtest/gtest.h>
#include <memory>

// A new subdivision of a yearly 2021 list opened in an editor session over an empty in-memory
// database, with checking on and the actual head count typed by hand.
class OpenedSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reference = sampleReference();
        reference.stagBases = {QStringLiteral("СЕЗОН"), QStringLiteral("ВОДОЛАЗ"), QStringLiteral("ДОГОВОР")};
        list.listType = QStringLiteral("ИСХОДНЫЙ");
        list.year = QStringLiteral("2021");
        list.period = 12;
        list.isProgrTotal = true;
        session = std::make_unique<TSubdivisionSession>(connection, buffer, reference);
        session->prepareSubdivToOpen(list, -1, -1, -1, TSubdivisionSession::Switches{true, false});
        session->show(progress);
    }

    SqliteConnection connection{QStringLiteral(":memory:")};
    TReferenceData reference;
    TTheList list;
    RowClipboard buffer;
    NullProgress progress;
    std::unique_ptr<TSubdivisionSession> session;
};
