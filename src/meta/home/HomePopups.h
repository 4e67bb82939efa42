#pragma once

#include <string>

#include "core/Math.h"
#include "core/Object.h"
#include "popup/PopupBase.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// No heart left: the heart timer, and a partner page to visit for a heart.
class Popup_HeartLack : public Popup_Home {
  public:
    engine::Ref<engine::GameObject> heartAnim;

    void SetHearTimer(const std::string& text);
    void SetAd_onHeartLack();
    void OnClick_btn_openpage();
    void Receive(int type, int amount);
    // "보상 획득까지 아직 ... 초 남았습니다." for the time still to spend on the page.
    static std::string AnnounceText(float secondsLeft);

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;

  private:
    engine::Routine PickAdvert();
    engine::Routine CountDown();
    engine::Ref<engine::Text> timer_;
    engine::Ref<engine::Text> announce_;
    engine::Ref<engine::Button> openPage_;
};

// Too few keys for a work: the key hops, and a puzzle earns more.
class Popup_KeyLack : public Popup_Home {
  public:
    void PlayPuzzle();

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override;
    void OnClosePopup_custom() override;

  private:
    engine::Routine Hop();
    engine::Ref<engine::GameObject> key_;
    engine::Vec2 keyStart_{};
    engine::RoutineHandle hop_;
};

// Too few coins: watching an advert closes the home's first layer.
class Popup_TicketLack : public Popup_Home {
  public:
    void OnClickBtn_watchAd();

  protected:
    void InitPopup_custom() override;
    void OnClosePopup_custom() override;
};

// A partner page offer of the home.
class Popup_Ad : public Popup_Home {
  protected:
    void InitPopup_custom() override;
};

// Every puzzle of the place is done: where to go on from here.
class Popup_StagePuzzleAllClear : public Popup_Home {
  public:
    static constexpr const char* text_onNotStageClear =
        "다음 퍼즐을 진행하기 위해선\r\n<b><#FF534A>'데려오기'</b></color> 를 통해 \r\n"
        "현재 스테이지를 클리어 해야합니다!";
    static constexpr const char* text_onStageClear =
        "현재 스테이지의 퍼즐을\r\n 모두 클리어 했습니다!\r\n<#FF534A>다음 '스테이지'</color>로 "
        "이동하여\r\n새로운 퍼즐을 풀어보세요!";

    void SetInfo();

  protected:
    void InitPopup_custom() override;
    void OnOpenPopup_custom() override { SetInfo(); }
};

}  // namespace qx
