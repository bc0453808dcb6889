#pragma once

#include "daynightmap/astronomy.h"

#include <array>
#include <vector>

// Drawing one frame of the day and night map with the legacy OpenGL 1.1 pipeline and GLU.
// Every call needs a current context.

// One smooth point of the Moon's phase icon: size in pixels, RGBA colour, offset from the
// sub-lunar point in map units along x.
struct MoonIconPoint {
    float size = 0;
    std::array<float, 4> rgba{};
    double dx = 0;
    bool operator==(const MoonIconPoint&) const = default;
};

// The points that draw the Moon for its waxing flag (1 waxing, 2 waning) and lit percentage.
std::vector<MoonIconPoint> MoonPhaseIcon(int MoonWaxingFlag, double MoonPhasePercent);

// Viewport over the panel and the projection of the map area: x 0..359, latitude -90..90.
void SetMapProjection(int width, int height);

class GLUtesselator;

// A tessellator whose begin, vertex and end callbacks are glBegin, glVertex3dv and glEnd.
GLUtesselator* NewShadowTessellator();
void DeleteShadowTessellator(GLUtesselator* tessellator);

struct MapFrame {
    const DayNightSky* sky = nullptr;
    unsigned mapTexture = 0;     // 0: the map is plain white
    int shadowPercent = 0;       // opacity of the night side, 0 to 100
    GLUtesselator* shadowTessellator = nullptr;
};

// The map picture, the night side, the Moon icon and the Sun, in that order.
void RenderDayNightMap(const MapFrame& frame);
