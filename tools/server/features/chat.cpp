/*
 * Serves the role messages, private and world chat, the help question and the news. The message
 * and chat lists are fixed samples built on request, and what a player writes is sent on but not
 * stored, so it does not show up in a later list. Only the help question is kept, in the role's
 * state: it is asked, then either withdrawn or answered when the client next sends an UpdateLook
 * request.
 */
#include "protocol/chat_records.h"
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr const char* Now = "刚刚";
constexpr int32_t OpenQuestion = 1;
constexpr int32_t GmAnswered = 14;

// The index counts from FirstPlayer. The result of findRole is used without a test, so pass only
// indexes of roles that the world has.
const Role& other(Client& client, int32_t index) {
    return *client.server().findRole(world::RoleId::FirstPlayer + index);
}

// The time defaults to the words for just now, which suits lines sent live; the samples pass a
// date of their own.
GlobalChatData worldLine(const Role& writer, std::string text, std::string time = Now) {
    return {0, writer.id(), 0, writer.data.headKey, writer.data.nickname, std::move(text), std::move(time)};
}

// The reader's id comes before the writer's in the record, while the head and the nickname are the
// writer's. The direction is seen from the player's side, so a line that the partner wrote is
// FromPartner even though the player is its reader.
RoleChatData privateLine(const Role& writer, const Role& reader, int32_t direction, std::string text,
                         std::string time = Now) {
    return {0,
            0,
            reader.id(),
            writer.id(),
            writer.data.headKey,
            writer.data.nickname,
            direction,
            std::move(text),
            std::move(time)};
}

void sendRoleMessages(Client& client, const pt_ROLE_GetMessage_REQ&) {
    // The message belongs to the player, but the second id, the head and the nickname are those of
    // the role that caused it.
    const auto message = [&](int32_t index, int32_t type, const char* heading, const char* text, const char* time) {
        const Role& cause = other(client, index);
        return RoleMessageData{
            0, client.role().id(), cause.id(), cause.data.headKey, cause.data.nickname, type, heading, text, {}, time};
    };
    client.ok(std::vector{message(2, 8, "侠友", "多了一位仰慕者", "03-07 09:12"),
                          message(9, 2, "生意", "的保护费被偷了", "03-07 21:40"),
                          message(11, 0, "切磋", "被打败了，损失800银两", "03-08 10:05")},
              0);
}

void sendPrivateLines(Client& client, const pt_ROLE_GetRoleChat_REQ&) {
    const Role& own = client.role();
    // Both lines with role 1 form one conversation, so writer and reader swap places between them
    // along with the direction.
    client.ok(std::vector{privateLine(other(client, 1), own, RoleChatData::FromPartner, "今晚一起去打副本吗？",
                                      "03-07 19:02"),
                          privateLine(own, other(client, 1), RoleChatData::FromPlayer, "好，八点见。", "03-07 19:05"),
                          privateLine(other(client, 3), own, RoleChatData::FromPartner, "少侠好身手！", "03-08 08:30")},
              0);
}

void sendWorldLines(Client& client, const pt_ROLE_GetGlobalChat_REQ&) {
    client.ok(std::vector{worldLine(other(client, 0), "武林大会将至，谁来与我一战？", "03-08 11:20"),
                          worldLine(other(client, 4), "听雨楼招贤纳士，来者皆是兄弟。", "03-08 10:47"),
                          worldLine(other(client, 7), "重金求购玄铁，有意私聊。", "03-08 09:15")},
              0);
}

void shout(Client& client, const pt_ROLE_ChatGlobal_REQ& request) {
    Role& role = client.role();
    // takeItem both tests for a horn and uses it up, so the count in the reply is what remains.
    if (!role.takeItem(world::Item::Horn)) return client.refuse("喇叭不足");
    const GlobalChatData line = worldLine(role, request.text);
    client.ok(line, role.item(world::Item::Horn));
    // The sender gets the line as the answer to the request; this push through the server is what
    // carries it as world chat.
    client.server().push(pt_ROLE_GlobalChat_RESP::id, line);
}

// The partner replies at once, and the window shows the reply when it is next drawn.
void whisper(Client& client, const pt_ROLE_Chat_REQ& request) {
    const Role* partner = client.server().findRole(request.targetRoleId);
    if (!partner) return client.refuse("查无此人");
    // The answer goes out before the push, so the player's own line comes ahead of the partner's
    // reply.
    client.ok(privateLine(client.role(), *partner, RoleChatData::FromPlayer, request.text));
    client.push(pt_ROLE_RoleChat_RESP::id,
                privateLine(*partner, client.role(), RoleChatData::FromPartner, "收到，后会有期！"));
}

// A role has one question at a time, created blank on first use. The reference leads to the stored
// record, so the handlers change it in place.
onlineHelp& questionOf(Client& client) {
    return client.role().state<onlineHelp>();
}

// The GM answers when the player next looks at a tab, which leaves time to withdraw the question.
void answerQuestion(Client& client, const pt_ROLE_UpdateLook_REQ&) {
    onlineHelp& question = questionOf(client);
    // Once answered, the question is no longer open, so looking at further tabs does not send the
    // notice again.
    if (question.state != OpenQuestion) return;
    question.state = onlineHelp::Answered;
    question.answer = "少侠的问题已经收到，祝你江湖路上一帆风顺。";
    question.answerHeader = "江湖GM 刚刚";
    // The notice is about the player's own question, so the player's id fills both role ids, while
    // the name shown is the GM's.
    client.push(pt_ROLE_RoleMessage_RESP::id, 0, client.role().id(), client.role().id(), "0", "江湖GM", GmAnswered,
                "GM", "的问题有了回复", Now);
}

}  // namespace

void addChat(Server& server) {
    server.on<pt_ROLE_GetMessage_REQ>(sendRoleMessages);
    server.on<pt_ROLE_GetRoleChat_REQ>(sendPrivateLines);
    server.on<pt_ROLE_GetGlobalChat_REQ>(sendWorldLines);
    server.on<pt_ROLE_ChatGlobal_REQ>(shout);
    server.on<pt_ROLE_Chat_REQ>(whisper);
    server.on<pt_ROLE_UpdateLook_REQ>(answerQuestion);
    server.on<pt_ROLE_GetOnlineHelp_REQ>([](Client& client, const auto&) { client.ok(1, questionOf(client)); });
    server.on<pt_ROLE_AddOnlineHelp_REQ>([](Client& client, const auto& request) {
        // A new question replaces the one before, together with any answer it had. The two answer
        // fields stay empty until answerQuestion fills them.
        questionOf(client) = {0, client.role().id(), client.role().data.nickname, OpenQuestion, Now, request.text, {},
                              {}};
        client.ok(1, questionOf(client));
    });
    // The assignment clears the stored question and also yields it, so the reply shows the blank
    // record.
    server.on<pt_ROLE_CancelOnlineHelp_REQ>(
        [](Client& client, const auto&) { client.ok(1, questionOf(client) = onlineHelp{}); });
    // The news is the same for everyone and is fixed at registration, newest first, with ids
    // falling from 5 to 1.
    server.answer<pt_ROLE_GetShowMessage_REQ>(std::vector<ShowMessage_NET>{
        {5, 5, "慕容雪力压群雄，夺得武林大会魁首", "03-08 12:30"},
        {4, 6, "听雨楼在帮战中大获全胜", "03-07 21:00"},
        {3, 4, "洪九锻造出了神兵", "03-07 16:42"},
        {2, 2, "江小鱼遭到重金通缉", "03-07 11:08"},
        {1, 0, "新服开启，欢迎各路豪杰", "03-06 10:00"},
    });
}

}  // namespace bxxl::practice
