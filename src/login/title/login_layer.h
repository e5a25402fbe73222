#pragma once

#include "ui/screen.h"

namespace bxxl {

// How the download of a file ended.
struct HttpResponse {
    std::string tag;  // the name of the cache file
    int code = 0;
    bool succeeded = false;
    std::string body;
    std::string error;
};

// The title screen. Building it starts the session over at the gateway, whose first answer is the notice.
class LoginLayer : public Screen {
public:
    ~LoginLayer() override;

    void init() override;
    bool onKey(engine::Key key) override;

    void updateGonggao(const std::string& first, const std::string& second, const std::string& third);
    void openEntryBtn();
    // Hides the button until the notice has been read, or is not going to come.
    void closeEntryBtn();

    static void onHttpRequestCompleted(const HttpResponse& response);

private:
    static void keyBackClicked();
    void menuEntryCallback();
    static void loginToSectionLayer();

    std::shared_ptr<Button> entryButton_;
};

}  // namespace bxxl
