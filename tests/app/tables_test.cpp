/*
 * Checks the static tables: answer ids are unique and complete in number, and listed pictures
 * exist.
 */
#include <set>

#include "app/answer_table.h"
#include "engine/assets.h"
#include "tests/support/journey.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

TEST(AnswerTable, EveryAnswerHasOneRow) {
    // The sizes are exact, so a new game answer also means raising 267 here.
    for (const auto& [rows, count] : {std::pair(gatewayAnswers(), 3u), std::pair(gameAnswers(), 267u)}) {
        std::set<MessageId> ids;
        // Inserting an id already in the set returns false, which names the duplicate.
        for (const Answer& row : rows) EXPECT_TRUE(ids.insert(row.id).second) << "twice: " << std::hex << row.id;
        EXPECT_EQ(ids.size(), count);
    }
}

using Preloading = Journey;

TEST_F(Preloading, EveryPictureOfTheTableHasAFile) {
    for (const char* path : pictureTable()) EXPECT_TRUE(engine::assetExists(path)) << path;
}

}  // namespace
}  // namespace bxxl
