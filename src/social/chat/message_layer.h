#pragma once

#include <array>
#include <map>

#include "social/chat/message_stores.h"
#include "ui/screen.h"

namespace bxxl {

class DTCursorTextField;
class MessageWorldLayer;
class TabBar;

// The message centre: a tab for each channel. It is built during loading, keeps the lines and counts the unread ones.
class MessageLayer : public Screen {
public:
    static MessageLayer* getInterface();

    void init() override;
    // Goes to the first tab, which then counts as read.
    void initstatemessage();

    void addChatCount(size_t tab, int32_t count);
    bool getIsNewMessage() const;
    void updateRoleMessageInfo(const RoleMessageData& message);
    void updateRoleChatInfo(const RoleChatData& line);
    void updateMessageInfo(const GlobalChatData& line);
    void updateGMMessageInfo(const onlineHelp& question);
    const std::vector<RoleChatData>& getRoleChatData() const { return stores_.privateLines; }

    void addChatHandPath(int32_t roleId, const std::string& path);
    void sendHandPath(int32_t roleId, const std::string& headKey);
    std::string getChatHandPath(int32_t roleId) const;
    // Opens the horn popup.
    void menuSubmitCallButtom();

    void messageFightRESP(int code);
    void changeFightBtn(int32_t roleId, int32_t state) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override { addChatHandPath(roleId, path); }

protected:
    void onEnter() override;

private:
    void buildInputLine();
    void showTab(size_t tab);
    void markRead(size_t tab);
    void updateInfoshow(size_t tab);
    void drawMessage(size_t tab);
    void drawMessageMenu(size_t tab);
    void drawNewMessageCount(size_t tab, int64_t count);
    int64_t unreadUpTo(size_t last) const;
    void menuSendChat();
    void menuReturnCallback();

    MessageStores stores_;
    std::map<int32_t, std::string> chatHeads_;
    std::array<int64_t, MessageTab::Count> unread_{};
    std::array<std::shared_ptr<MessageWorldLayer>, MessageTab::Count> lists_;  // null: not drawn yet
    std::array<bool, MessageTab::Count> stale_{};  // the store changed since the list was drawn
    bool open_ = false;                            // from entering until the close button
    size_t tab_ = MessageTab::RoleMessages;

    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<View> page_;
    std::array<std::shared_ptr<View>, MessageTab::Count> badges_;
    std::shared_ptr<View> inputLine_;
    std::shared_ptr<Label> hint_;
    std::shared_ptr<DTCursorTextField> field_;
};

}  // namespace bxxl
