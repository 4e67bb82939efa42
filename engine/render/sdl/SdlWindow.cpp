/*
 * Opens a resizable window with an SDL renderer and translates SDL events into entries for the
 * input queue. Open creates the parts and sets the first screen size; PumpEvents then drains the
 * events, and Present shows what renderer() has drawn. Pointer positions pass through ToScreen,
 * which depends on the ratio and height stored by UpdateScreenSize, so a size change has to
 * refresh these before later positions are converted.
 */
#include "render/sdl/SdlWindow.h"

#include "core/Log.h"
#include "input/Input.h"
#include "render/Screen.h"

namespace engine {
namespace {
// Touches get their own pointer ids, above the mouse's 0.
constexpr int kFingerBase = 1000;
}  // namespace

// Returns null after logging SDL's error if the video system, the window or both kinds of renderer
// fail.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, not as a mouse too
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // With ALLOW_HIGHDPI the renderer may have more pixels than the window has points, which is
    // why the two sizes are asked for separately in UpdateScreenSize.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so Present may then return without waiting for the
    // display.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow(window, renderer));
    // The window may come out at another size than requested, and in pixels rather than points, so
    // the screen size is taken from what was really created.
    w->UpdateScreenSize();
    return w;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdl_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)) {
    FontMetrics::Install(std::make_shared<SdlFontMetrics>(renderer_->fonts()));
}

// The metrics refer to the font cache in renderer_, and renderer_ destroys textures made with
// sdl_, so each goes before what it relies on.
SdlWindow::~SdlWindow() {
    FontMetrics::Install(nullptr);
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The ratio comes from the widths and serves both axes: 1600 output pixels for a window of 800
// points give 2. A width of 0 gives 1 instead of a division by zero.
void SdlWindow::UpdateScreenSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelsPerPoint_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    heightPixels_ = ph;
    Screen::SetSize(pw, ph);
}

// SDL counts points down from the top, while the result counts pixels up from the bottom. With a
// ratio of 2 and a height of 1200 pixels, point (100, 50) becomes (200, 1100).
SdlWindow::Vec2f SdlWindow::ToScreen(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint_,
            static_cast<float>(heightPixels_) - static_cast<float>(y) * pixelsPerPoint_};
}

// Drains the whole queue even after a quit event. The result covers this call alone, as open
// starts out true each time, so the caller has to act on the first false.
bool SdlWindow::PumpEvents() {
    Input& input = Input::Get();
    // Ask for the platform keyboard exactly while a text field wants it.
    if (Input::textInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::textInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED also comes when the program itself changes the size, which the
                // RESIZED event does not report.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.QueuePause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.QueuePause(false);
                break;
            // Mobile systems report leaving and returning through these two events; they queue the
            // same pause as minimising and restoring a window.
            case SDL_APP_WILLENTERBACKGROUND:
                input.QueuePause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.QueuePause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT) break;
                const Vec2f p = ToScreen(e.button.x, e.button.y);
                input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? Input::PointerAction::Down
                                                                 : Input::PointerAction::Up,
                                   0, {p.x, p.y});
                break;
            }
            // Moves are queued whether or not a button is held, under the same pointer id 0 as the
            // left button.
            case SDL_MOUSEMOTION: {
                const Vec2f p = ToScreen(e.motion.x, e.motion.y);
                input.QueuePointer(Input::PointerAction::Move, 0, {p.x, p.y});
                break;
            }
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The x and y in a wheel event are scroll amounts, so the pointer's position has
                // to be asked for separately.
                SDL_GetMouseState(&mx, &my);
                const Vec2f p = ToScreen(mx, my);
                input.QueueScroll({p.x, p.y},
                                  {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL gives finger positions as fractions of the window: 0.25 across 800 points is
                // 200. Converted to points first, they can go through ToScreen like mouse
                // positions.
                const Vec2f p = ToScreen(static_cast<int>(e.tfinger.x * ww),
                                         static_cast<int>(e.tfinger.y * wh));
                const auto action = e.type == SDL_FINGERDOWN ? Input::PointerAction::Down
                                    : e.type == SDL_FINGERUP ? Input::PointerAction::Up
                                                             : Input::PointerAction::Move;
                // For a non-negative finger id the remainder keeps the pointer id between 1000 and
                // 1999: finger 3 becomes 1003.
                input.QueuePointer(
                    action, kFingerBase + static_cast<int>(e.tfinger.fingerId % 1000), {p.x, p.y});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // Only Backspace, Left and Right act again while held. Other repeats end here, so
                // holding Delete or Escape queues a single press.
                if (down && e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE &&
                    e.key.keysym.sym != SDLK_LEFT && e.key.keysym.sym != SDLK_RIGHT)
                    break;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        input.QueueKey(KeyCode::Escape, down);
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        input.QueueKey(KeyCode::Return, down);
                        break;
                    case SDLK_BACKSPACE:
                        // Key repeat: each repeat is a fresh press.
                        if (down && e.key.repeat) input.QueueKey(KeyCode::Backspace, false);
                        input.QueueKey(KeyCode::Backspace, down);
                        break;
                    case SDLK_DELETE:
                        input.QueueKey(KeyCode::Delete, down);
                        break;
                    case SDLK_LEFT:
                        // As with Backspace, a repeat queues a release and then a press, so that
                        // holding the key keeps stepping.
                        if (down && e.key.repeat) input.QueueKey(KeyCode::Left, false);
                        input.QueueKey(KeyCode::Left, down);
                        break;
                    case SDLK_RIGHT:
                        if (down && e.key.repeat) input.QueueKey(KeyCode::Right, false);
                        input.QueueKey(KeyCode::Right, down);
                        break;
                    case SDLK_HOME:
                        input.QueueKey(KeyCode::Home, down);
                        break;
                    case SDLK_END:
                        input.QueueKey(KeyCode::End, down);
                        break;
                    case SDLK_LSHIFT:
                    case SDLK_RSHIFT:
                        input.QueueKey(KeyCode::Shift, down);
                        break;
                    // Counts only with Ctrl or the GUI key (Command on a Mac) held; the plain
                    // letter reaches the input as SDL_TEXTINPUT.
                    case SDLK_a:
                        if (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))
                            input.QueueKey(KeyCode::SelectAll, down);
                        break;
                    case SDLK_v:
                        if (down && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) && SDL_HasClipboardText()) {
                            // SDL allocates this copy and expects it back through SDL_free, which
                            // also accepts null.
                            char* pasted = SDL_GetClipboardText();
                            if (pasted) input.QueuePaste(pasted);
                            SDL_free(pasted);
                        }
                        break;
                    default:
                        break;
                }
                break;
            }
            case SDL_TEXTINPUT:
                input.QueueText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                // The input method's syllable in progress; TEXTINPUT commits it.
                input.QueueComposition(e.edit.text);
                break;
            default:
                break;
        }
    }
    return open;
}

void SdlWindow::Present() {
    SDL_RenderPresent(sdl_);
}

}  // namespace engine
