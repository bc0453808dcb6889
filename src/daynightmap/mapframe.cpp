/*
 * Draws one frame of the map with fixed-function OpenGL and GLU: the textured map quad, then, when
 * a sky is given, the translucent night side, the Moon's phase icon and the Sun. SetMapProjection
 * sets the coordinates in which all of these are drawn, so the x and latitude of a MapPoint are
 * used as they are. The night side is filled by a tessellator from NewShadowTessellator, passed in
 * through MapFrame; without one, the shadow is skipped. MoonPhaseIcon is a pure function that
 * lists the layered points, which the renderer draws in list order so later points cover earlier
 * ones.
 */
#include "daynightmap/mapframe.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Translucent black: laid over a lit disc, it darkens part of it without hiding the map entirely.
constexpr std::array<float, 4> kWhite{1, 1, 1, 1};
constexpr std::array<float, 4> kShade{0, 0, 0, 0.8f};
constexpr std::array<float, 4> kBlack{0, 0, 0, 1};

// Leaves point smoothing enabled and this colour current after it returns; each point is its own
// glBegin/glEnd pair.
void DrawSmoothPoint(float size, const std::array<float, 4>& rgba, double x, double y)
{
    glEnable(GL_POINT_SMOOTH);
    glPointSize(size);
    glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
    glBegin(GL_POINTS);
    glVertex2d(x, y);
    glEnd();
}

} // namespace

// Builds the icon by layering: a base disc, then a smaller disc shifted along x by dx that carves
// the lit or dark part. For example, waxing at 30 percent gives a white disc of size 20, then a
// shade disc of size 15 shifted 0.9 units left.
std::vector<MoonIconPoint> MoonPhaseIcon(int MoonWaxingFlag, double k)
{
    // The base disc, then the shadow or light that shapes the phase; every bound is strict.
    if (MoonWaxingFlag == 1) {
        std::vector<MoonIconPoint> points{{20, kWhite, 0}};
        if (k < 1)
            points.push_back({19, kShade, 0});
        else if (k > 99)
            points.push_back({20, kWhite, 0});
        else if (k > 1 && k < 25)
            points.push_back({17, kShade, -0.6});
        else if (k > 25 && k < 50)
            points.push_back({15, kShade, -0.9});
        else if (k > 50 && k < 75)
            points.insert(points.end(), {{20, kShade, 0}, {15, kWhite, 1.0}});
        else if (k > 75 && k < 99)
            points.insert(points.end(), {{20, kShade, 0}, {17, kWhite, 0.6}});
        return points;
    }
    // The waning base is the shade colour, so its lit part comes from the white points laid over
    // it.
    std::vector<MoonIconPoint> points{{20, kShade, 0}};
    if (k < 1)
        points.push_back({19, kBlack, 0});
    else if (k > 99)
        points.push_back({20, kWhite, 0});
    else if (k > 75 && k < 99)
        points.push_back({17, kWhite, -0.6});
    else if (k > 50 && k < 75)
        points.push_back({15, kWhite, -0.8});
    else if (k > 25 && k < 50)
        points.insert(points.end(), {{20, kWhite, 0}, {15, kShade, 0.8}});
    else if (k > 1 && k < 25)
        points.insert(points.end(), {{20, kWhite, 0}, {17, kShade, 0.6}});
    return points;
}

void SetMapProjection(int width, int height)
{
    // The viewport takes the whole panel; the map is stretched to its width and height.
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps x 0..359 and latitude -90..90 onto the viewport; points drawn at z 0 lie within the
    // -1..1 depth range.
    glOrtho(0, 359, -90, 90, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

GLUtesselator* NewShadowTessellator()
{
    GLUtesselator* tessellator = gluNewTess();
    // GLU returns null when it cannot make a tessellator; callers then get no night side.
    if (!tessellator)
        return nullptr;
    gluTessCallback(tessellator, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&glBegin));
    // The vertex data handed over by the renderer is the address of a point's x, so glVertex3dv
    // reads x, y and z together, which the three-double layout of TerminatorPoint allows.
    gluTessCallback(tessellator, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&glVertex3dv));
    gluTessCallback(tessellator, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&glEnd));
    return tessellator;
}

void DeleteShadowTessellator(GLUtesselator* tessellator)
{
    // A null tessellator is accepted and ignored.
    if (tessellator)
        gluDeleteTess(tessellator);
}

void RenderDayNightMap(const MapFrame& frame)
{
    // All four channels are cleared, alpha included, before alpha writes are masked off below.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame is composed over the window as it stands; blending must not make it translucent.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // With blending off, the map quad replaces what the clear left.
    glDisable(GL_BLEND);

    // White so the texture's colours pass through a modulating environment unchanged; with texture
    // 0 the quad shows this white.
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, frame.mapTexture);
    glBegin(GL_QUADS);
    // Texture row 0 is the picture's bottom row, so t = 0 goes with latitude -90.
    glTexCoord2d(0, 0); glVertex2d(0, -90);
    glTexCoord2d(1, 0); glVertex2d(359, -90);
    glTexCoord2d(1, 1); glVertex2d(359, 90);
    glTexCoord2d(0, 1); glVertex2d(0, 90);
    glEnd();

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    // Blending from here on lets the shadow's alpha and the smooth points' edges mix with the map.
    glEnable(GL_BLEND);
    if (!frame.sky) {
        // Without a sky only the map is drawn, and the alpha mask is restored before returning.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    const DayNightSky& sky = *frame.sky;

    // For example, shadowPercent 80 gives alpha 0.8.
    glColor4d(0, 0, 0, frame.shadowPercent / 100.0);
    if (frame.shadowTessellator) {
        // The tessellator keeps vertex pointers until the polygon ends, so they point at a copy
        // that lives as long as this call.
        TerminatorOutline outline = sky.TerminatorPoints;
        gluTessBeginPolygon(frame.shadowTessellator, nullptr);
        gluTessBeginContour(frame.shadowTessellator);
        for (TerminatorPoint& point : outline)
            gluTessVertex(frame.shadowTessellator, &point.x, &point.x);
        gluTessEndContour(frame.shadowTessellator);
        gluTessEndPolygon(frame.shadowTessellator);
    }

    // The icon is drawn after the shadow so the night side does not dim it; dx moves points along
    // x only.
    for (const MoonIconPoint& point : MoonPhaseIcon(sky.MoonWaxingFlag, sky.MoonPhasePercent))
        DrawSmoothPoint(point.size, point.rgba, sky.SubLunarPoint.x + point.dx, sky.SubLunarPoint.y);

    // A red point of 23 under a yellow one of 20 leaves a red ring about 1.5 pixels wide around
    // the Sun.
    DrawSmoothPoint(23, {1, 0, 0, 1}, sky.SubSolarPoint.x, sky.SubSolarPoint.y);
    DrawSmoothPoint(20, {1, 1, 0, 1}, sky.SubSolarPoint.x, sky.SubSolarPoint.y);
    // Restores alpha writes for whatever draws next.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
