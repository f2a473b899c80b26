/*
 * Sets up SDL, either with a visible window or with a surface in memory, and turns SDL's clock,
 * events, cursor and render textures into the engine's backend calls. Both factories fill one
 * Impl, which owns the SDL objects and carries the state the methods share; its destructor also
 * cleans up after a factory that gives up halfway. In a frame, BeginFrame paces and advances the
 * frame counter by which the drawing caches age, PollInput translates events, and Present draws
 * the list, reads it back if asked, and shows it. Positions leave here in output pixels with y
 * pointing up.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlImpl.h"

namespace engine {

namespace {

// The build's placeholder art, unless the caller points elsewhere.
void FindGeneratedData() {
#ifdef GAME_GENERATED_DATA_DIR
    if (Paths::GeneratedDataFolder().empty())
        Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
#endif
}

// Letters, digits and function keys are mapped by their offset from the first of their run, so Key
// must list A to Z, Alpha0 to Alpha9 and F1 to F12 consecutively: SDLK_c is 2 past SDLK_a and
// becomes Key::A + 2. The keycode follows the keyboard layout, not the key's position.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    }
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        // The unshifted equals key counts as plus too, so on layouts where both share a key no
        // Shift is needed.
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_EQUALS:
            return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        // Whatever has no entry, keypad digits among them, becomes Unknown, which PollInput drops.
        default:
            return Key::Unknown;
    }
}

}  // namespace

// The order matters: textures go before the renderer that made them, the renderer before the
// window or surface it draws to, and the SDL subsystems last, since the cursor and window depend
// on video. The null checks let a half-built Impl from a failed Create be destroyed as well.
SdlBackend::Impl::~Impl() {
    CloseAudio();
    ReleaseDrawing();
    if (cursor != nullptr) SDL_FreeCursor(cursor);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (subsystems != 0) SDL_QuitSubSystem(subsystems);
}

int SdlBackend::Impl::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

// Mouse events come in window units with y down, while drawing uses output pixels with y up. On a
// high-density display with an 800x600 window and a 1600x1200 output both scales are 2, so (100,
// 50) becomes (200, 1200 - 100) = (200, 1100). Without a window the scale is 1, and the max keeps
// a zero-sized window from dividing by zero.
Vector2 SdlBackend::Impl::ToScreen(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    if (window != nullptr) SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (window == nullptr) ww = ow, wh = oh;
    const float sx = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(oh) - static_cast<float>(y) * sy};
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it, and the header only declares that type.
SdlBackend::~SdlBackend() = default;

// Works in stages, each returning null with `error` set on failure. Once `impl` exists, leaving
// early destroys it and so undoes the stages already done; before that the cleanup has to be
// written out.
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
        // No Impl holds the subsystems yet, so they are given back by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = kNoDisplay;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    impl->audioWanted = options.audio;
    // Zero means real time to BeginFrame, so a negative setting is treated as off.
    impl->fixedFrameTime = options.fixedFrameTime > 0.0 ? options.fixedFrameTime : 0.0;
    // With high DPI allowed the output can have more pixels than the window has units, which is
    // why ToScreen scales and GetScreenSize asks the renderer instead of the window.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (impl->window == nullptr) {
        // The message is copied before `impl` is destroyed on return, because the cleanup calls
        // SDL again and could replace the error.
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Scaled sprites look smoother filtered; set before any texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                    (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags);
    if (impl->renderer == nullptr) {
        // Virtual displays often have no accelerated renderer; the software one always works.
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (impl->renderer == nullptr) {
        error = std::string("cannot draw to the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Asking for vsync does not mean getting it, and the software fallback does not even ask. The
    // renderer's actual flags decide whether BeginFrame has to do the pacing.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    impl->InitDrawing();
    impl->OpenAudio();
    // The clock starts after the window, drawing and audio are set up, so their loading time does
    // not end up in the first frame's length.
    impl->start = impl->last = SDL_GetPerformanceCounter();
    FindGeneratedData();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

// Skips SDL_InitSubSystem and the window, so the methods that need a window check for null and do
// nothing. The software renderer does not take ownership of the surface; Impl keeps it and frees
// it after the renderer. Its 32-bit format and exact size also meet the conditions ScreenSurface
// sets for direct blits.
std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size must be positive";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->audioWanted = false;
    impl->vsync = true;  // nothing to pace: frames run as fast as they are drawn
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface == nullptr) {
        error = std::string("cannot make an offscreen surface (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->renderer == nullptr) {
        error = std::string("cannot draw offscreen (") + SDL_GetError() + ")";
        return nullptr;
    }
    impl->InitDrawing();
    impl->start = impl->last = SDL_GetPerformanceCounter();
    FindGeneratedData();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

// Returns the seconds the engine should advance. With a fixed step the real clock is still noted,
// but the result is the same constant in each frame and there is no waiting. RealTime keeps
// following the real clock in either case.
double SdlBackend::BeginFrame() {
    if (impl_->fixedFrameTime > 0.0) {
        impl_->last = SDL_GetPerformanceCounter();
        ++impl_->frame;
        return impl_->fixedFrameTime;
    }
    // Without vsync, keep to the display's rate (or the game's target) so we do not spin.
    if (!impl_->vsync && impl_->window != nullptr) {
        int fps = Application::targetFrameRate();
        // A target of zero or less means the display's refresh rate, or 60 when SDL cannot tell.
        // The display index is -1 on failure, which the max turns into the first display.
        if (fps <= 0) {
            SDL_DisplayMode mode{};
            const int display = SDL_GetWindowDisplayIndex(impl_->window);
            fps = (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 &&
                   mode.refresh_rate > 0)
                      ? mode.refresh_rate
                      : 60;
        }
        const double frame = 1.0 / fps;
        const double elapsed = impl_->Seconds(SDL_GetPerformanceCounter() - impl_->last);
        // SDL_Delay takes whole milliseconds and the fraction is cut: at 60 fps a frame is 16.67
        // ms, so after 10 ms of work the remaining 6.67 becomes a delay of 6. The clock is read
        // again below, so the returned time includes the delay as it really turned out.
        if (elapsed < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000.0));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = impl_->Seconds(now - impl_->last);
    impl_->last = now;
    ++impl_->frame;
    return dt;
}

double SdlBackend::RealTime() const {
    return impl_->Seconds(SDL_GetPerformanceCounter() - impl_->start);
}

// Appends to `events` without clearing it and empties SDL's queue. Inside the switch a `break`
// ends just the current event; the loop goes on with the next one.
void SdlBackend::PollInput(std::vector<InputEvent>& events) {
    if (impl_->window == nullptr) return;
    SDL_Event e;
    auto pointer = [&](int x, int y) {
        InputEvent p;
        p.type = InputEvent::Type::Pointer;
        p.position = impl_->ToScreen(x, y);
        events.push_back(p);
    };
    while (SDL_PollEvent(&e) != 0) {
        InputEvent out;
        switch (e.type) {
            case SDL_QUIT:
                out.type = InputEvent::Type::Quit;
                events.push_back(out);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                pointer(e.button.x, e.button.y);
                // The pointer moves with a click of whichever button, but the left one alone acts
                // as a finger. It plays finger 0: Began on press, Moved while held, Ended on
                // release, with mouseDown remembering the state between events and between calls.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                impl_->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                out.type = InputEvent::Type::Touch;
                out.fingerId = 0;
                out.phase = impl_->mouseDown ? TouchPhase::Began : TouchPhase::Ended;
                out.position = impl_->ToScreen(e.button.x, e.button.y);
                events.push_back(out);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(e.motion.x, e.motion.y);
                // Motion without the left button held is hovering, which is a pointer event and no
                // touch.
                if (!impl_->mouseDown) break;
                out.type = InputEvent::Type::Touch;
                out.fingerId = 0;
                out.phase = TouchPhase::Moved;
                out.position = impl_->ToScreen(e.motion.x, e.motion.y);
                events.push_back(out);
                break;
            case SDL_MOUSEWHEEL:
                out.type = InputEvent::Type::Scroll;
                // The fractional amount keeps smooth scrolling on touchpads; when it is zero the
                // whole notches are used.
                out.scroll =
                    e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
                events.push_back(out);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so holding a key gives one KeyDown until its KeyUp.
                // Typed characters come separately as SDL_TEXTINPUT.
                if (e.key.repeat != 0) break;
                out.type =
                    e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                out.key = MapKey(e.key.keysym.sym);
                if (out.key != Key::Unknown) events.push_back(out);
                break;
            case SDL_WINDOWEVENT:
                // Other window events, resizing among them, need no handling here: the output size
                // is asked from the renderer each time it is needed.
                if (e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
                    e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) {
                    break;
                }
                out.type = InputEvent::Type::Focus;
                out.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                events.push_back(out);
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

// Measured in output pixels, the same unit as the positions from ToScreen and the rectangles that
// are drawn.
ScreenSize SdlBackend::GetScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}

// SDL's desktop full screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test
// recognises the mode SetFullScreen switches to.
bool SdlBackend::IsFullScreen() const {
    return impl_->window != nullptr &&
           (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::SetFullScreen(bool fullScreen) {
    if (impl_->window == nullptr) return;
    if (SDL_SetWindowFullscreen(impl_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
    }
}

namespace {

// Width and height from a PNG's header, read before anything is decoded; false when the file is
// missing, too big or not a PNG.
bool PngSize(const std::filesystem::path& path, int& width, int& height) {
    // One MiB, checked from the file's size so that a huge file is turned down without being read.
    constexpr std::uintmax_t kMaxBytes = 1024u * 1024u;
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxBytes) return false;
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    // A file shorter than 24 bytes fails here, so the reads from `head` below stay within bytes
    // that were filled.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return false;
    auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(head[at]) << 24) |
               (static_cast<std::uint32_t>(head[at + 1]) << 16) |
               (static_cast<std::uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    // The header stores its numbers with the highest byte first: width at byte 16, height at byte
    // 20. The bytes 00 00 01 00 give 1 << 8 = 256.
    const std::uint32_t w = be32(16), h = be32(20);
    // Refusing zero lets callers use w - 1 and h - 1 as upper bounds, and the limit of 1,048,576
    // makes the casts to int fit.
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// An empty path, or a picture that fails at some step, leaves `made` null, and that means the
// system cursor. The size is checked from the header first, so an oversized picture is never
// decoded.
void SdlBackend::SetCursorPicture(const std::filesystem::path& picture, int hotX, int hotY) {
    Backend::SetCursorPicture(picture, hotX, hotY);
    SDL_Cursor* made = nullptr;
    if (!picture.empty()) {
        int w = 0, h = 0;
        if (!PngSize(picture, w, h) || w > kMaxCursorSide || h > kMaxCursorSide) {
            Log::Warning("The cursor picture " + picture.string() + " is not a PNG of at most " +
                         std::to_string(kMaxCursorSide) +
                         " pixels a side; the system cursor stays");
        } else if (SDL_Surface* s = IMG_Load(picture.c_str())) {
            // SDL refuses a hot spot outside the picture, so it is pulled to the nearest edge: x =
            // 40 on a picture 32 wide becomes 31.
            made = SDL_CreateColorCursor(s, std::clamp(hotX, 0, w - 1), std::clamp(hotY, 0, h - 1));
            SDL_FreeSurface(s);
            if (made == nullptr) {
                Log::Warning(std::string("Cannot make the cursor: ") + SDL_GetError());
            }
        } else {
            Log::Warning("Cannot read the cursor picture " + picture.string() + ": " +
                         IMG_GetError());
        }
    }
    // The new cursor is set before the old one is freed, so the cursor in use is not the one being
    // destroyed. Storing null afterwards leaves the destructor nothing to free.
    SDL_SetCursor(made != nullptr ? made : SDL_GetDefaultCursor());
    if (impl_->cursor != nullptr) SDL_FreeCursor(impl_->cursor);
    impl_->cursor = made;
}

// Decodes the whole picture and throws it away, so the answer covers damaged pixel data too, at
// the cost of a full load.
bool SdlBackend::DecodesPicture(const std::filesystem::path& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (s == nullptr) return false;
    SDL_FreeSurface(s);
    return true;
}

void SdlBackend::SetWindowSize(int width, int height) {
    if (impl_->window == nullptr || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(impl_->window, width, height);
}

// The read-back must come before SDL_RenderPresent, after which the back buffer's contents are no
// longer defined. The request is cleared first, so a failed capture is reported once and not tried
// again in the next frame.
void SdlBackend::Present(const DrawList& list) {
    impl_->Draw(list);
    if (impl_->captureNext) {
        impl_->captureNext = false;
        impl_->Capture();
    }
    SDL_RenderPresent(impl_->renderer);
}

TextMetrics SdlBackend::MeasureText(std::string_view font, float size,
                                    std::string_view text) const {
    return impl_->Measure(font, size, text);
}

// The returned id is the texture's index in renderTargets, or -1 on failure. New textures go at
// the end and released slots are not reused, so an id keeps its meaning.
int SdlBackend::CreateRenderTexture(int width, int height) {
    // In the renderer's own pixel format, so showing the texture copies pixels without
    // converting each one (the software renderer's slow path).
    SDL_RendererInfo info{};
    Uint32 format = SDL_PIXELFORMAT_RGBA8888;
    if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.num_texture_formats > 0) {
        format = info.texture_formats[0];
    }
    SDL_Texture* t =
        SDL_CreateTexture(impl_->renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t == nullptr) {
        Log::Error(std::string("Cannot make a render texture: ") + SDL_GetError());
        return -1;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    impl_->renderTargets.push_back({t, width, height});
    return static_cast<int>(impl_->renderTargets.size()) - 1;
}

// Empties the slot instead of erasing it, which would shift the ids behind it. Unknown ids and a
// second release do nothing, and drawing skips slots whose texture is null.
void SdlBackend::ReleaseRenderTexture(int id) {
    if (id < 0 || id >= static_cast<int>(impl_->renderTargets.size())) return;
    Impl::Texture& t = impl_->renderTargets[static_cast<std::size_t>(id)];
    if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    t = {};
}

void SdlBackend::RequestCapture() {
    impl_->captureNext = true;
}

const SdlImage& SdlBackend::LastCapture() const {
    return impl_->capture;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || info.name == nullptr) return "";
    return info.name;
}

void SdlBackend::SetDirectBlits(bool on) {
    impl_->directBlits = on;
}

bool SdlBackend::AudioOpen() const {
    return impl_->audioOpen;
}
const std::vector<std::string>& SdlBackend::PlayedClips() const {
    return impl_->played;
}

int SdlBackend::PlaySound(const SoundRequest& request) {
    return impl_->Play(request);
}
void SdlBackend::StopSound(int id) {
    impl_->Stop(id);
}
bool SdlBackend::IsSoundPlaying(int id) const {
    return impl_->Playing(id);
}
void SdlBackend::SetSoundVolume(int id, float volume) {
    impl_->Volume(id, volume);
}
void SdlBackend::PauseSound(int id, bool paused) {
    impl_->Pause(id, paused);
}
float SdlBackend::ClipLength(std::string_view clip, bool music) {
    return impl_->Length(std::string(clip), music);
}

// ---- SdlImage ----

Color SdlImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0.0f, 0.0f, 0.0f, 1.0f};
    // Four bytes a pixel, row after row: in an image 100 wide, (3, 2) starts at byte (2 * 100 + 3)
    // * 4 = 812.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool SdlImage::SavePng(const std::filesystem::path& path) const {
    if (empty()) {
        Log::Error("SdlImage::SavePng: nothing captured to save as " + path.string());
        return false;
    }
    // The surface borrows the pixels without copying them, so freeing it leaves `rgba` alone. The
    // const_cast is there because SDL takes a plain pointer; saving just reads through it.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        Log::Error(std::string("SdlImage::SavePng: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("SdlImage::SavePng: cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
