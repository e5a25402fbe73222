/*
 * Fills the scene once in init with a backdrop centred by the layer's own size, then a label and a
 * button at fixed points; pressing the button calls end on the director.
 */
#include "app/template_scene.h"

#include "engine/director.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace bxxl {

void TemplateScene::init() {
    auto picture = engine::make<engine::Sprite>("Template/backdrop.png");
    picture->setPosition(size().center());
    addChild(picture);

    auto greeting = engine::make<engine::Label>("大侠，欢迎来到碧霄行录", 40);
    greeting->setPosition({480, 540});
    greeting->setOutlined(true);
    addChild(greeting);

    auto close = engine::make<engine::PictureItem>(engine::ButtonPictures{"Template/close.png"},
                                                   [] { engine::director().end(); });
    close->setPosition(CloseButtonAt);
    addChild(close);
}

}  // namespace bxxl
