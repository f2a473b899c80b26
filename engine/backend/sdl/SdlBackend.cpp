#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"

namespace engine {

namespace {

Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    }
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_PLUS: case SDLK_KP_PLUS: case SDLK_EQUALS: return Key::Plus;
        case SDLK_MINUS: case SDLK_KP_MINUS: return Key::Minus;
        default: return Key::Unknown;
    }
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Uint64 start = 0;
    Uint64 last = 0;
    bool vsync = true;
    bool mouseDown = false;

    ~Impl() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    double Seconds(Uint64 ticks) const {
        return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    int Height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }

    // Window coordinates (origin top left, logical pixels) to engine screen pixels (origin
    // lower left, output pixels), which differ on high-density displays.
    Vector2 ToScreen(int x, int y) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const float sx = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(oh) - static_cast<float>(y) * sy};
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error) {
    const char* kNoDisplay =
        "no display available (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen)";
    // Ask before SDL probes its drivers: the probes print their own complaints otherwise.
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL falls back to its invisible drivers when there is no display; a player would see
    // nothing, so only take them when asked for by name (the window tests do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 ||
                                                 SDL_strcmp(driver, "dummy") == 0);
    if (invisible && (asked == nullptr || SDL_strcmp(asked, driver) != 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = kNoDisplay;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (impl->window == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags);
    if (impl->renderer == nullptr) {
        // Virtual displays often have no accelerated renderer; the software one always works.
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (impl->renderer == nullptr) {
        error = std::string("cannot draw to the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    impl->start = impl->last = SDL_GetPerformanceCounter();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

double SdlBackend::BeginFrame() {
    // Without vsync, keep to the display's rate (or the game's target) so we do not spin.
    if (!impl_->vsync) {
        int fps = Application::targetFrameRate();
        if (fps <= 0) {
            SDL_DisplayMode mode{};
            const int display = SDL_GetWindowDisplayIndex(impl_->window);
            fps = (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0)
                      ? mode.refresh_rate
                      : 60;
        }
        const double frame = 1.0 / fps;
        const double elapsed = impl_->Seconds(SDL_GetPerformanceCounter() - impl_->last);
        if (elapsed < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000.0));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = impl_->Seconds(now - impl_->last);
    impl_->last = now;
    return dt;
}

double SdlBackend::RealTime() const {
    return impl_->Seconds(SDL_GetPerformanceCounter() - impl_->start);
}

void SdlBackend::PollInput(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        InputEvent out;
        switch (e.type) {
            case SDL_QUIT:
                out.type = InputEvent::Type::Quit;
                events.push_back(out);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                impl_->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                out.type = InputEvent::Type::Touch;
                out.fingerId = 0;
                out.phase = impl_->mouseDown ? TouchPhase::Began : TouchPhase::Ended;
                out.position = impl_->ToScreen(e.button.x, e.button.y);
                events.push_back(out);
                break;
            case SDL_MOUSEMOTION:
                if (!impl_->mouseDown || e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.type = InputEvent::Type::Touch;
                out.fingerId = 0;
                out.phase = TouchPhase::Moved;
                out.position = impl_->ToScreen(e.motion.x, e.motion.y);
                events.push_back(out);
                break;
            case SDL_MOUSEWHEEL:
                out.type = InputEvent::Type::Scroll;
                out.scroll = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
                events.push_back(out);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat != 0) break;
                out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                out.key = MapKey(e.key.keysym.sym);
                if (out.key != Key::Unknown) events.push_back(out);
                break;
            case SDL_TEXTINPUT:
                out.type = InputEvent::Type::Text;
                out.text = e.text.text;
                events.push_back(out);
                break;
            default:
                break;
        }
    }
}

ScreenSize SdlBackend::GetScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}

void SdlBackend::Present(const DrawList& list) {
    SDL_Renderer* r = impl_->renderer;
    const int height = impl_->Height();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const CameraPass& pass : list.cameras) {
        if (pass.targetTexture != -1) continue;  // render textures come with the full renderer
        if (pass.clearFlags == CameraClearFlags::SolidColor) {
            SDL_SetRenderDrawColor(r, Channel(pass.clearColor.r), Channel(pass.clearColor.g),
                                   Channel(pass.clearColor.b), 255);
            SDL_RenderClear(r);
        }
        for (int i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawItem& item = list.items[static_cast<std::size_t>(i)];
            SDL_SetRenderDrawColor(r, Channel(item.color.r), Channel(item.color.g),
                                   Channel(item.color.b), Channel(item.color.a));
            if (item.kind == DrawKind::Line) {
                SDL_RenderDrawLineF(r, item.screenLineStart.x, height - item.screenLineStart.y,
                                    item.screenLineEnd.x, height - item.screenLineEnd.y);
                continue;
            }
            const SDL_FRect rect{item.screenRect.x, height - item.screenRect.y - item.screenRect.height,
                                 item.screenRect.width, item.screenRect.height};
            if (item.kind == DrawKind::Rect) {
                SDL_RenderFillRectF(r, &rect);
            } else {
                // Until textures and fonts are loaded, sprites and texts show as outlined boxes.
                SDL_RenderDrawRectF(r, &rect);
            }
        }
    }
    SDL_RenderPresent(r);
}

TextMetrics SdlBackend::MeasureText(std::string_view, float size, std::string_view text) const {
    // Fixed advance, like the headless backend, until fonts are measured with SDL_ttf.
    TextMetrics m;
    m.lineHeight = size;
    float line = 0.0f;
    int lines = 1;
    for (char c : text) {
        if (c == '\n') {
            m.width = std::max(m.width, line);
            line = 0.0f;
            ++lines;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            line += size * 0.6f;
        }
    }
    m.width = std::max(m.width, line);
    m.height = size * static_cast<float>(lines);
    return m;
}

int SdlBackend::PlaySound(const SoundRequest&) { return 0; }
void SdlBackend::StopSound(int) {}

}  // namespace engine
