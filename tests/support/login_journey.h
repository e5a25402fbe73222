/*
 * Gives login tests the steps they repeat: sending the account panel off as a login or a
 * registration, tapping a text away, and checking that a secret has leaked neither into the log
 * nor into the data folder. The submitting methods do not judge the outcome, which is left to the
 * test.
 */
#pragma once

#include <fstream>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tools/server/accounts.h"
#include "ui/layer_manage.h"

namespace bxxl {

// A journey about the way into the game.
class LoginJourney : public Journey {
protected:
    void submitAccount(std::string_view name, std::string_view password = practice::PracticePassword) {
        enterAccount(name, password);
        player.tap("Login/btn_login_down.png");
    }

    void submitRegistration(std::string_view name, std::string_view password) {
        enterAccount(name, password);
        player.tap("Login/btn_register1_down.png");
    }

    // Taps away a prompt or a notice, which must show this text.
    void dismiss(std::string_view text) {
        player.waitFor(text);
        player.tap(ScreenCenter);
    }

    static std::string contentsOf(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void expectKeptSecret(const std::string& secret) const {
        // An empty string is found in any text, so an empty secret would make the checks below
        // fail without meaning anything.
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(log.contains(secret));
        // The Java side's cache folder lies inside this one, so its files are searched as well.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(contentsOf(entry).find(secret), std::string::npos) << entry;
        }
    }
};

}  // namespace bxxl
