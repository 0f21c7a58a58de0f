// Coarse pixel checks of a window screenshot, so the smoke test can tell a
// working game from a blank or broken window without a golden image.
//
//   smoke_check IMAGE CHECK...
//   CHECK:  colour NAME RRGGBB X0 Y0 X1 Y1 MIN_SHARE
//           at least MIN_SHARE (0..1) of the pixels in the region are within
//           a small distance of the colour; the region is in the canvas's
//           reference pixels, origin top left, as the HUD layout is written
//           (scaled uniformly, with 1080 x 1920 fitted inside the picture)
//           same-shape NAME RRGGBB X0 Y0 X1 Y1 OTHER_IMAGE MAX_CHANGE
//           the pixels of that colour in the region span a box whose width
//           to height differs by at most MAX_CHANGE (a share) from the same
//           box in OTHER_IMAGE: the canvas kept its proportions
//           no-colour NAME RRGGBB X0 Y0 X1 Y1 MAX_SHARE
//           at most MAX_SHARE of the region's pixels are near the colour:
//           something is not drawn there
//           varied MIN_COLOURS
//           the picture has at least that many clearly different colours
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct CheckSettings {
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;
    static constexpr int kTolerance = 14;        // per channel
    static constexpr int kColourBucket = 32;     // per channel, for counting colours
    static constexpr int kColourArgs = 7;
    static constexpr int kShapeArgs = 8;
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<size_t>(y) * width + x) * 4; }
};

bool Near(const unsigned char* p, unsigned rgb) {
    const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                         static_cast<int>(rgb & 0xFF)};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - want[c]) > CheckSettings::kTolerance) return false;
    }
    return true;
}

bool Load(const char* path, Picture& pic) {
    int channels = 0;
    pic.pixels.reset(stbi_load(path, &pic.width, &pic.height, &channels, 4));
    if (!pic.pixels) std::fprintf(stderr, "cannot read %s\n", path);
    return static_cast<bool>(pic.pixels);
}

// Picture pixels per reference pixel, as the canvas scales.
float Scale(const Picture& pic) {
    return std::min(static_cast<float>(pic.width) / CheckSettings::kReferenceWidth,
                    static_cast<float>(pic.height) / CheckSettings::kReferenceHeight);
}

struct Region {
    int x0, y0, x1, y1;  // picture pixels, clipped
};

// args: X0 Y0 X1 Y1 in reference pixels
Region ToRegion(const Picture& pic, char** args) {
    const float k = Scale(pic);
    auto px = [&](const char* v) { return static_cast<int>(std::lround(std::stof(v) * k)); };
    return {std::max(0, px(args[0])), std::max(0, px(args[1])), std::min(pic.width, px(args[2])),
            std::min(pic.height, px(args[3]))};
}

// args: NAME RRGGBB X0 Y0 X1 Y1 SHARE: at least (with most: at most) that share of the region.
bool CheckColour(const Picture& pic, char** args, bool most = false) {
    const std::string name = args[0];
    const unsigned rgb = static_cast<unsigned>(std::stoul(args[1], nullptr, 16));
    const Region r = ToRegion(pic, args + 2);
    const float wanted = std::stof(args[6]);
    long hits = 0, total = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            hits += Near(pic.At(x, y), rgb) ? 1 : 0;
            ++total;
        }
    }
    const float share = total ? static_cast<float>(hits) / static_cast<float>(total) : 0.f;
    const bool ok = total > 0 && (most ? share <= wanted : share >= wanted);
    std::printf("%s %-14s #%06X in (%s,%s)-(%s,%s): %.0f%% (want %s %.0f%%)\n", ok ? "ok  " : "FAIL", name.c_str(),
                rgb, args[2], args[3], args[4], args[5], share * 100.f, most ? "<=" : ">=", wanted * 100.f);
    return ok;
}

// Width over height of the box around the pixels of a colour; 0 when there are none.
float BoxAspect(const Picture& pic, unsigned rgb, char** region) {
    const Region r = ToRegion(pic, region);
    int lx = pic.width, ly = pic.height, hx = -1, hy = -1;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            if (!Near(pic.At(x, y), rgb)) continue;
            lx = std::min(lx, x);
            hx = std::max(hx, x);
            ly = std::min(ly, y);
            hy = std::max(hy, y);
        }
    }
    if (hx < 0) return 0.f;
    return static_cast<float>(hx - lx + 1) / static_cast<float>(hy - ly + 1);
}

// args: NAME RRGGBB X0 Y0 X1 Y1 OTHER_IMAGE MAX_CHANGE
bool CheckSameShape(const Picture& pic, char** args) {
    const std::string name = args[0];
    const unsigned rgb = static_cast<unsigned>(std::stoul(args[1], nullptr, 16));
    Picture other;
    if (!Load(args[6], other)) return false;
    const float here = BoxAspect(pic, rgb, args + 2), there = BoxAspect(other, rgb, args + 2);
    const float maxChange = std::stof(args[7]);
    const bool ok = here > 0.f && there > 0.f && std::abs(here / there - 1.f) <= maxChange;
    std::printf("%s %-14s #%06X width/height %.2f here, %.2f in %s (want within %.0f%%)\n", ok ? "ok  " : "FAIL",
                name.c_str(), rgb, here, there, args[6], maxChange * 100.f);
    return ok;
}

bool CheckVaried(const Picture& pic, int minColours) {
    std::set<int> colours;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const unsigned char* p = pic.At(x, y);
            const int b = CheckSettings::kColourBucket;
            colours.insert(p[0] / b * 65536 + p[1] / b * 256 + p[2] / b);
        }
    }
    const bool ok = static_cast<int>(colours.size()) >= minColours;
    std::printf("%s not blank: %zu colours (want >= %d)\n", ok ? "ok  " : "FAIL", colours.size(), minColours);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: smoke_check IMAGE [colour|no-colour NAME RRGGBB X0 Y0 X1 Y1 SHARE |\n"
                     "                          same-shape NAME RRGGBB X0 Y0 X1 Y1 OTHER_IMAGE MAX_CHANGE | varied N]...\n");
        return 2;
    }
    Picture pic;
    if (!Load(argv[1], pic)) return 1;
    std::printf("%s: %d x %d\n", argv[1], pic.width, pic.height);
    bool ok = true;
    for (int i = 2; i < argc;) {
        const std::string kind = argv[i];
        if (kind == "colour" && i + CheckSettings::kColourArgs < argc) {
            ok = CheckColour(pic, argv + i + 1) && ok;
            i += 1 + CheckSettings::kColourArgs;
        } else if (kind == "no-colour" && i + CheckSettings::kColourArgs < argc) {
            ok = CheckColour(pic, argv + i + 1, true) && ok;
            i += 1 + CheckSettings::kColourArgs;
        } else if (kind == "same-shape" && i + CheckSettings::kShapeArgs < argc) {
            ok = CheckSameShape(pic, argv + i + 1) && ok;
            i += 1 + CheckSettings::kShapeArgs;
        } else if (kind == "varied" && i + 1 < argc) {
            ok = CheckVaried(pic, std::atoi(argv[i + 1])) && ok;
            i += 2;
        } else {
            std::fprintf(stderr, "bad check at '%s'\n", argv[i]);
            return 2;
        }
    }
    return ok ? 0 : 1;
}
