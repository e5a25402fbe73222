/*
 * Shows a paged book of six pictures with a row of dots and an enter button. The pictures sit in
 * the book's content, while the dots and the button belong to the screen itself and stay put as
 * pages turn. The book reports a turn through onPageChanged, which updates both.
 */
#include "login/creation/logopic_layer.h"

#include "ui/layer_manage.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {
namespace {

constexpr size_t Pages = 6;
constexpr float PageWidth = 480;
constexpr Point FirstPicture{PageWidth / 2, 260};
constexpr Point FirstDot{325, 50};
constexpr float DotPitch = 30;
constexpr int DotDepth = 2;
constexpr Point Enter{648, 40};
constexpr int EnterDepth = 1;
// Only where the finger lifts counts: a third of a page either way turns it.
constexpr Paging Book{.pages = Pages,
                      .swipe = PageWidth / 3,
                      .judge = SwipeJudge::AtRelease,
                      .tap = {Axis::Horizontal, PageWidth / 3, true},
                      .settle = {0.3f, Ease::BounceOut, false},
                      .firstPageOnEnter = false};

}  // namespace

void LogopicLayer::init() {
    const auto book = add<PagedLayer>(Rect{{0, 0}, ScreenSize}, PageWidth, Book);
    book->onPageChanged = [this](size_t page) { onPageChanged(page); };
    for (size_t page = 0; page < Pages; ++page) {
        book->content().addPicture(fmt::sprintf("Logopic/%d.jpg", page), book->onPage(page, FirstPicture));
        dots_.push_back(addPicture("Logopic/fanye_1.png", FirstDot + Point{DotPitch * static_cast<float>(page), 0},
                                   {.z = DotDepth}));
    }
    enterButton_ = addButton("Logopic/logo_enter_.png", Enter, [] { screens().LogopicToSence(); },
                             {.scale = 0.7f, .z = EnterDepth});
    // Sets the first dot and hides the button for the opening page. It has to come last, as
    // onPageChanged uses all the dots and the button.
    onPageChanged(0);
}

void LogopicLayer::onPageChanged(size_t page) {
    for (size_t dot = 0; dot < Pages; ++dot) {
        dots_[dot]->setPicture(dot == page ? "Logopic/fanye_2.png" : "Logopic/fanye_1.png");
    }
    // Pages count from 0, so the button shows on page 5 alone.
    enterButton_->setVisible(page == Pages - 1);
}

}  // namespace bxxl
