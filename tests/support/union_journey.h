#pragma once

#include "tests/support/journey.h"

namespace bxxl {

// What the journeys through the union's screens share.
class UnionJourney : public Journey {
protected:
    // As the veteran, who leads 碧霄盟, and then holds this post in it.
    void logInWithPost(int32_t post);
    void logInWithoutUnion();
    // Taps the map's union building and lets the rows of the list that it opens arrive.
    void visitUnion();
    // Taps one of the hub's upright tabs, or anything else that fills a list row by row.
    void tapAndWait(std::string_view target);
    void expectPrompt(std::string_view text);
    // Each text is shown in its size and colour.
    struct Look {
        const char* text;
        float size;
        engine::Color color;
    };
    void expectLooks(std::initializer_list<Look> looks);
};

}  // namespace bxxl
