/*
 * Decides which bubble belongs to a guide step, draws it, and moves the guide on when it is
 * touched. bubbleOf() finds picture and text by the step's place in a run, and init() draws that
 * choice. A touch looks the current step up in a second table, so a step may have a bubble and yet
 * stay where it is, as step 1 does. The step itself lives in g_Player, shared with the screens
 * that place the mask.
 */
#include "ui/guide/newcomer_guide.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Runs point in here by index, so a text put in the middle shifts the later bubbles. Step 1 shows
// index 0 and step 44 index 21, the last.
constexpr std::array Texts{
    "欢迎来到碧霄行录，先看看收到什么礼物吧！",
    "恭喜您获得绿色晶石，这可是以后锻造装备不可缺少的材料呢！",
    "我们来看看背包里有些什么吧！",
    "左边三个标签对应不同种类的物品，我们来点看看吧！",
    "点开看看这是什么吧！",
    "物品的信息都会在这里面显示，少侠可以自行查看了！\n友情提示：点击弹框外可以关闭弹框",
    "欢迎来到碧霄行录，请先进入江湖学堂了解下吧！",
    "左边的标签可以上下滑动哦！",
    "恭喜您已经基本掌握江湖学堂，以后有什么问题可以常来看看。",
    "修炼武功可以大幅度提高自己的能力，我们来看下练功房里都有哪些秘籍吧！",
    "有些秘籍需要达到要求才可以修炼，我们先练第一本本派秘籍吧！",
    "每突破一层能力就会提高一分！当然也可以使用物品进行顿悟本层武功，全凭少侠自行选择！",
    "在比武场中可以自由向其他玩家发起跳转。",
    "但是想要百战百胜还需要继续努力！提升自己的装备可以快速强大起来，你需要装备提升的材料。",
    "这里矿产丰富，不过总会伴随着一定的危险，自己先动手尝试下吧！",
    "5种属性可供选择提升，左边图标可以查看属性详情。",
    "因战斗力不足，您现在只有一件装备，随着战斗力的提升，所拥有的装备才能越多，战斗力可以用升级的属性点提升。",
    "您的装备属性提升了！\n工欲善其事，必先利其器。武器锻造是一件终身大事，万万不可荒废！",
    "您的血气偏少就不能挑战其他侠客了。可以在背包使用药品恢复，亦可在商店购买满血气。跟我去商店看看吧！",
    "商店里可以选择您需要的道具，点击“购买”，可以查看该道具的详细信息并进行购买。",
    "兑换功能和充值功能一样，点击进入并选择您需要的金额进行购买。\n友情提示：不懂可以查看江湖学堂。",
    "您已经基本掌握这个全新的世界，还有很多未知的奇妙事物等着您去探索，我们后会有期！",
};

constexpr std::array PictureOfKind{"Logopic/guide_bg.png", "Roulette/bxxl_nv.png", "Merge/merge_bs3.png"};

// Guide steps whose bubbles show one text after another.
struct Run {
    // The first step's picture and text; later steps keep the picture and take the following
    // texts.
    NewcomerGuide::Bubble first;
    std::vector<int32_t> steps;
};

// What a touch on the bubble leads to, in the steps where it moves the guide on.
struct Advance {
    int32_t first;
    int32_t last;
    ScreenId screen;  // that places the next mask; MainMenu stands for the main map
    bool bubble = true;
};

// Both ends of a range count, and the ranges do not overlap. Steps 39 and 40 move on without
// asking for a new bubble.
constexpr Advance Advances[] = {
    {3, 4, ScreenId::MainMenu},        {6, 6, ScreenId::Package},           {11, 11, ScreenId::Package},
    {14, 14, ScreenId::FreshmanHelp},  {16, 16, ScreenId::FreshmanHelp},    {19, 19, ScreenId::Skill},
    {21, 21, ScreenId::Skill},         {24, 24, ScreenId::Challenge},       {26, 26, ScreenId::Challenge},
    {29, 29, ScreenId::Mission},       {33, 33, ScreenId::Mission},         {37, 38, ScreenId::Weapon},
    {39, 39, ScreenId::Weapon, false}, {40, 40, ScreenId::MainMenu, false}, {41, 44, ScreenId::BlackShop},
};

}  // namespace

std::optional<NewcomerGuide::Bubble> NewcomerGuide::bubbleOf(int32_t step) {
    static const Run runs[] = {
        {{0, 0}, {1, 3, 4, 6, 10, 11, 13, 14, 16, 18, 19, 21, 24, 26, 29, 33, 37, 39, 40, 42, 43, 44}},
        {{0, 0}, {92, 94}},
        {{0, 1}, {101, 102, 104, 106, 111, 112, 113}},
        {{1, 8}, {217, 218, 219, 220, 317, 319, 417, 517, 617, 717, 817}},
    };
    for (const Run& run : runs) {
        const auto found = std::ranges::find(run.steps, step);
        // The place in the run counts, not the step number: step 104 is third in a run that starts
        // at text 1, so it shows text 1 + 2 = 3. A run must not reach past the end of Texts, or
        // at() throws in init().
        if (found != run.steps.end()) return Bubble{run.first.picture, run.first.text + (found - run.steps.begin())};
    }
    return std::nullopt;
}

NewcomerGuide::NewcomerGuide(Bubble bubble) : Popup(TouchPriority::Topmost), bubble_(bubble) {}

void NewcomerGuide::init() {
    constexpr Size textBox{350, 98};
    const auto figure =
        addPicture(PictureOfKind.at(bubble_.picture), {ScreenCenter.x, 206}, {.anchor = Anchor::Bottom});
    // Measured from the figure's left edge, so name and text keep their distance from it whatever
    // the picture's width.
    const Point title{ScreenCenter.x - figure->size().width / 2 + 240, 336};
    addLabel("少侠", title, {.size = 24, .anchor = Anchor::Left});
    addLabel(Texts.at(bubble_.text), {title.x + 224, 278}, {.box = textBox});
}

void NewcomerGuide::onTouchOutside() {
    close();
    const int32_t step = g_Player.guideStep;
    const auto* advance =
        std::ranges::find_if(Advances, [=](const Advance& a) { return a.first <= step && step <= a.last; });
    if (advance == std::end(Advances)) return;
    // Raised before the calls below, because screens choose their mask by the current step. Step
    // 14 becomes 15 here, for which the help screen opens a hole over its menu.
    ++g_Player.guideStep;
    if (advance->screen == ScreenId::MainMenu) {
        screens().UpdataFishingVillageGuide();
    } else {
        screens().updateGuideOf(advance->screen);
    }
    if (advance->bubble) screens().popupNewComerGuide();
}

}  // namespace bxxl
