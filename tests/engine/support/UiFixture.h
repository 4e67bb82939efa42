#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace engine_test {

// A runtime with a screen of the given size and a root canvas, plus helpers
// to make UI objects and to press at canvas points.
class UiFixture : public ::testing::Test {
  protected:
    explicit UiFixture(int width = 1080, int height = 1920) {
        engine::Screen::SetSize(width, height);
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    ~UiFixture() override { engine::Resources::ResetForTest(); }

    // A child rect at a canvas-space centre with a size.
    engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 centre, engine::Vec2 size) {
        engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : canvasObject);
        auto& rt = engine::RectTransform::Ensure(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return o;
    }

    // Canvas units (origin bottom-left) to screen pixels.
    engine::Vec2 ToScreen(engine::Vec2 canvasPoint) const {
        const float s = canvas->scaleFactor();
        return {canvasPoint.x * s, canvasPoint.y * s};
    }
    void Press(engine::Vec2 canvasPoint, int pointer = 0) {
        engine::Input::Get().QueuePointer(engine::Input::PointerAction::Down, pointer,
                                          ToScreen(canvasPoint));
    }
    void Move(engine::Vec2 canvasPoint, int pointer = 0) {
        engine::Input::Get().QueuePointer(engine::Input::PointerAction::Move, pointer,
                                          ToScreen(canvasPoint));
    }
    void Release(engine::Vec2 canvasPoint, int pointer = 0) {
        engine::Input::Get().QueuePointer(engine::Input::PointerAction::Up, pointer,
                                          ToScreen(canvasPoint));
    }
    void Tap(engine::Vec2 canvasPoint) {
        Press(canvasPoint);
        runtime.Step(1.0f / 60);
        Release(canvasPoint);
        runtime.Step(1.0f / 60);
    }

    engine::Runtime runtime;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace engine_test
