#include "character/catalog.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t DescriptionSize = 300;
constexpr size_t CodePrefixLength = 2;  // "it" or "we"

// Puts the name and the picture of the first thing that the entry grants in place of its codes, and stores it.
void storeReward(RoleHors_NET entry, size_t itemDescriptionSize = DescriptionSize) {
    const std::string codes = entry.text4;
    const std::string firstCode = codes.substr(0, codes.find(','));
    const std::string key = firstCode.substr(std::min(CodePrefixLength, firstCode.size()));
    const auto resolve = [&entry](const auto& goods, size_t descriptionSize) {
        if (!goods) return;
        entry.text4 = goods->name;
        entry.text5 = EncodeUtil::UTF_8ToGB2312(entry.text5, descriptionSize);
        entry.iconPath.value = goods->iconPath;
    };

    if (codes.find("it") != std::string::npos) {
        resolve(findItem(key), itemDescriptionSize);
    } else if (codes.find("we") != std::string::npos) {
        resolve(findWeapon(key), DescriptionSize);
    }
    session().rewardList.insert_role_Data_NET(entry.entryId, entry);
}

}  // namespace

void pt_ROLE_GetHorsList_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    for (const auto& entry : readList<RoleHors_NET>(in)) storeReward(entry, maxStringBytes + 1);
}

}  // namespace bxxl
