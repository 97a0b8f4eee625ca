// The module entry of the effects module, as MLT sees it after loading the
// module from the test module folder: which services are registered, under
// which kinds, in which order and spelled how.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VXMltTest.h"
#include "vxmlcore.h"

namespace {

// The background list.
const char* const kBackgrounds[] = {
    "VXGLVF.BG.Mono.Color", "VXGLVF.BG.2Color.Linear", "VXGLVF.BG.2Color.Circle",
    "VXGLVF.BG.3Color.Linear", "VXGLVF.BG.3Color.Radial", "VXGLVF.BG.4Color.Linear",
    "VXGLVF.BG.4Color.Radial", "VXGLVF.BG.5Color.Linear", "VXGLVF.BG.Pastel",
    "VXGLVF.BG.Rainbow.01", "VXGLVF.BG.Rainbow.02", "VXGLVF.BG.Zigzag.Wave.Dot",
    "VXGLVF.BG.Diagonal.Stripe", "VXGLVF.BG.Marble", "VXGLVF.BG.Chess.Marble",
    "VXGLVF.BG.Clay", "VXGLVF.BG.Grass", "VXGLVF.BG.Noise.Emboss",
    "VXGLVF.BG.Wood.Texture.01", "VXGLVF.BG.Wood.Texture.02", "VXGLVF.BG.Star.Nest.01",
    "VXGLVF.BG.Star.Nest.02", "VXGLVF.BG.Star.Nest.03", "VXGLVF.BG.Sunset.Cloud",
    "VXGLVF.BG.SMPTE.Color.Bar.01", "VXGLVF.BG.Heart", "VXGLVF.BG.Loosening.paint",
    "VXGLVF.BG.Tile.Background", "VXGLVF.BG.Grunge.Texture", "VXGLVF.BG.Duotone.Texture",
    "VXGLVF.BG.Color.Checker", "VXGLVF.BG.Weaving",
};

// The shape list ("Shaep" as served).
const char* const kShapes[] = {
    "VXGLVF.Shaep.Line", "VXGLVF.Shaep.Rect", "VXGLVF.Shaep.Circle",
    "VXGLVF.Shape.Pie.Chart", "VXGLVF.Shape.Progress.Circle", "VXGLVF.Shape.Progress.Bar",
    "VXGLVF.Shape.Progress.Bar.02", "VXGLVF.Shape.Loading.01", "VXGLVF.Shape.Loading.02",
    "VXGLVF.Shape.Spark.Line", "VXGLVF.Shape.Spark.Circle", "VXGLVF.Shape.Optical.Flares",
    "VXGLVF.Shape.Double.Line.01", "VXGLVF.Shape.Double.Line.02", "VXGLVF.Shape.Custom.Rect",
    "VXGLVF.Shape.Rounded.Rect", "VXGLVF.Shape.Analog.Clock", "VXGLVF.Shape.Digital.Clock",
    "VXGLVF.Shape.Digital.Date", "VXGLVF.Shape.Digital.Timer.01", "VXGLVF.Shape.Digital.Timer.02",
    "VXGLVF.Shape.Star.01", "VXGLVF.Shape.Flower.01", "VXGLVF.Shape.Flower.02",
};

// The filter list in registration order, letter case as served.
const char* const kFilters[] = {
    "VXGLVF.Flip", "VXGLVF.mirror", "VXGLVF.sepia", "VXGLVF.brightness",
    "VXGLVF.grayscale", "VXGLVF.Saturation", "VXGLVF.Transform", "VXGLVF.particle.confetti",
    "VXGLVF.screen.4screen", "VXGLVF.particle.float_shape", "VXGLVF.particle.float_shape.02", "VXGLVF.diagonal.slope.sliding.01",
    "VXGLVF.diagonal.slope.sliding.02", "VXGLVF.diagonal.slope.sliding.03", "VXGLVF.TrimPath.Line", "VXGLVF.TrimPath.2Stroke.Rect",
    "VXGLVF.TrimPath.Circle", "VXGLVF.Color.Levels", "VXGLVF.White.Balance", "VXGLVF.White.Balance.02",
    "VXGLVF.Rain.Drops", "VXGLVF.Shape.Mask.Blur", "VXGLVF.CRT.Turn.Off", "VXGLVF.Multilevel.Threshold",
    "VXGLVF.Color.Monochrome", "VXGLVF.Hue.Saturation.Brightness", "VXGLVF.Blur", "VXGLVF.Sharpen",
    "VXGLVF.Blur.Collects", "VXGLVF.Invert", "VXGLVF.Isolate", "VXGLVF.Emboss.01",
    "VXGLVF.Emboss.02", "VXGLVF.Emboss.03", "VXGLVF.Brightness.N.Contrast", "VXGLVF.Color.Balance",
    "VXGLVF.Lift.Gain.Gamma", "VXGLVF.Exposure", "VXGLVF.Duotone", "VXGLVF.Mosaic",
    "VXGLVF.Billboard", "VXGLVF.Old.Video", "VXGLVF.RGB.Noise", "VXGLVF.Perspective.4Pos",
    "VXGLVF.Snow.01", "VXGLVF.Snow.02", "VXGLVF.Cartoon.01", "VXGLVF.Cartoon.02",
    "VXGLVF.Cartoon.03", "VXGLVF.Cartoon.04", "VXGLVF.Color.Lookup.Table", "VXGLVF.Rain.01",
    "VXGLVF.Rain.02", "VXGLVF.Beautify.01", "VXGLVF.Beautify.02", "VXGLVF.Tint",
    "VXGLVF.Luminance", "VXGLVF.Vibrance", "VXGLVF.Skin.Tone", "VXGLVF.Video.Wall.01",
    "VXGLVF.Video.Wall.02", "VXGLVF.Bump.Mapping.Grunge", "VXGLVF.Bump.Mapping.Grunge.02", "VXGLVF.Bump.Mapping.Seamless",
    "VXGLVF.Flying.Petals", "VXGLVF.Transparent.Screen", "VXGLVF.Concentrated.Line", "VXGLVF.Concentrated.Line.02",
    "VXGLVF.Bloom", "VXGLVF.Warhol", "VXGLVF.Rect.Circle.Mask", "VXGLVF.Out.Focus",
    "VXGLVF.Toy.Camera", "VXGLVF.Crop.4Points", "VXGLVF.Crop.Circle", "VXGLVF.Crop.Rect",
    "VXGLVF.Chromakey.01", "VXGLVF.Chromakey.02", "VXGLVF.Perlin.Water.Color", "VXGLVF.Ink.Splatter",
    "VXGLVF.Noise.Film.Grain", "VXGLVF.De.Noise", "VXGLVF.De.Noise.02", "VXGLVF.De.Logo",
    "VXGLVF.Posterize", "VXGLVF.Zoom.Rect", "VXGLVF.Glitch.01", "VXGLVF.Glitch.02",
    "VXGLVF.Glitch.03", "VXGLVF.Glitch.04", "VXGLVF.Doorway", "VXGLVF.Flip.Roll",
    "VXGLVF.Blinking.01", "VXGLVF.Blinking.02", "VXGLVF.Screen.Flicker", "VXGLVF.Garland.01",
    "VXGLVF.Brilliant", "VXGLVF.Crop.Scale", "VXGLVF.Trembling", "VXGLVF.Passing.Bokeh",
    "VXGLVF.Magic.Particles", "VXGLVF.Vignette.Circle", "VXGLVF.Spurting.Heart", "VXGLVF.Rising.Bokeh.01",
    "VXGLVF.Rising.Bokeh.02", "VXGLVF.Falling.Down.Bokeh", "VXGLVF.Sparks.From.Fire", "VXGLVF.Leter.Box",
    "VXGLVF.Gradation.Rect", "VXGLVF.Traveling.Mist", "VXGLVF.Halo", "VXGLVF.Halo.02",
    "VXGLVF.Concentric.Circle.4", "VXGLVF.Far.and.Near", "VXGLVF.Overlay.2Color.Linear", "VXGLVF.Overlay.2Color.Radial",
    "VXGLVF.Overlay.3Color.Linear", "VXGLVF.Overlay.3Color.Radial", "VXGLVF.Waving.Flag.01", "VXGLVF.Waving.Flag.02",
    "VXGLVF.Crop.Rect.Mask", "VXGLVF.Crop.Circle.Mask", "VXGLVF.Scan.Line", "VXGLVF.Make.Border",
    "VXGLVF.Water.Reflection", "VXGLVF.Neon.01", "VXGLVF.Neon.02", "VXGLVF.Crop.4Points.Mask",
    "VXGLVF.Gauss", "VXGLVF.Fade.In.From.Color", "VXGLVF.Fade.In.To.Color", "VXGLVF.Space.01",
    "VXGLVF.Space.02", "VXGLVF.Under.Water.01", "VXGLVF.Under.Water.02", "VXGLVF.UFO",
    "VXGLVF.Radial", "VXGLVF.Stripes.01", "VXGLVF.Stripes.02", "VXGLVF.Grunge.Vignette",
    "VXGLVF.Drop.Shadow", "VXGLVF.Shake", "VXGLVF.Heart.Beat", "VXGLVF.Pendulum",
    "VXGLVF.Old.TV", "VXGLVF.Rotoscope", "VXGLVF.TV.Noise", "VXGLVF.Noise.Fade",
    "VXGLVF.Shake.02", "VXGLVF.Halftone", "VXGLVF.Comic.Halftone", "VXGLVF.Wavelet",
    "VXGLVF.Tonemap", "VXGLVF.Toning", "VXGLVF.Impasto", "VXGLVF.Cartoon.Edge",
    "VXGLVF.Wave.01", "VXGLVF.Wave.02", "VXGLVF.Page.Peel", "VXGLVF.Page.Curl",
    "VXGLVF.Magnifying.Glass", "VXGLVF.Overlap", "VXGLVF.PIP", "VXGLVF.PIP.Aspect",
    "VXGLVF.Explosive.Turbulent.Noise", "VXGLVF.Glow", "VXGLVF.Light.Leak", "VXGLVF.Scatter",
    "VXGLVF.Wiggle", "VXGLVF.Noise.Vignette", "VXGLVF.Inner.Glow", "VXGLVF.Unmult",
    "VXGLVF.Unmult.02", "VXGLVF.Tritone", "VXGLVF.Isolate.Mask", "VXGLVF.Roughen.Edge",
    "VXGLVF.Fill.Color", "VXGLVF.Pass.By.01", "VXGLVF.Flame", "VXGLVF.Fractal.Noise",
    "VXGLVF.Colorama", "VXGLVF.Colormap", "VXGLVF.Directional.Blur", "VXGLVF.Sphere",
    "VXGLVF.Cube", "VXGLVF.Stretch", "VXGLVF.Turbulent.Displace", "VXGLVF.Bokeh.Blur",
    "VXGLVF.Shock.Wave", "VXGLVF.Cylinder", "VXGLVF.Stretching.Fade", "VXGLVF.Grid.Flip.Fade",
    "VXGLVF.Checkerboard.Fade", "VXGLVF.Crosshatch", "VXGLVF.Jigsaw.Puzzle", "VXGLVF.Bezier.Warp",
    "VXGLVF.Circular.Sector", "VXGLVF.Crop.Rounded.Rect.Mask", "VXGLVF.Crop.Star.Mask", "VXGLVF.Swirl.Fade",};

// The transition-filter list.
const char* const kTransFilters[] = {
    "VXGLVF.Fade", "VXGLVF.TR.Fade.To", "VXGLVF.TR.Push.N.Spread.To", "VXGLVF.TR.Pull.To",
    "VXGLVF.TR.Cover.To", "VXGLVF.TR.Wipe.To", "VXGLVF.TR.Doorway", "VXGLVF.TR.Simple.Zoom",
    "VXGLVF.TR.Complex.Zoom", "VXGLVF.TR.Fast.Shift", "VXGLVF.TR.Pixelate", "VXGLVF.TR.Morph",
    "VXGLVF.TR.Fish.Eye", "VXGLVF.TR.Sprinkle", "VXGLVF.TR.Rotate", "VXGLVF.TR.Cube.Rotate",
    "VXGLVF.TR.Swap.Rotate", "VXGLVF.TR.Blind.Collect.01", "VXGLVF.TR.Wipe.Gently.To", "VXGLVF.TR.Wipe.Circle",
    "VXGLVF.TR.Wipe.2Way.Diagonal", "VXGLVF.TR.Wipe.Bow.Tie", "VXGLVF.TR.Wipe.Pin.Wheel",
    "VXGLVF.TR.Directional.Warp.To", "VXGLVF.TR.Doom.Screen", "VXGLVF.TR.Luminance.Melt",
    "VXGLVF.TR.Flying.Sharp.Lines", "VXGLVF.TR.Spread.And.Shrink", "VXGLVF.TR.Diamond.Open.Close",
    "VXGLVF.TR.Ellipse.Open.Close", "VXGLVF.TR.Circle.Open.Close", "VXGLVF.TR.Heart.Open.Close",
    "VXGLVF.TR.Split.Shift", "VXGLVF.TR.Blind.Band.03", "VXGLVF.TR.Pull.To.02",
};

// The transition list (service kind 7), in registration order.
const char* const kTransitions[] = {
    "VXGLVF.Overlay", "VXGLVF.Fade", "VXGLVF.TR.Wipe.To", "VXGLVF.TR.Push.N.Spread.To",
    "VXGLVF.TR.Cover.To", "VXGLVF.TR.Pull.To", "VXGLVF.TR.Doorway", "VXGLVF.TR.Pixelate",
    "VXGLVF.TR.Morph", "VXGLVF.TR.Simple.Zoom", "VXGLVF.TR.Complex.Zoom", "VXGLVF.TR.Fast.Shift",
    "VXGLVF.TR.Blind.Collect.01", "VXGLVF.TR.Sprinkle", "VXGLVF.TR.Rotate", "VXGLVF.TR.Cube.Rotate",
    "VXGLVF.TR.Swap.Rotate", "VXGLVF.TR.Fade.To", "VXGLVF.TR.Blend.Photoshop", "VXGLVF.TR.Alpha.Luma.Matte",
    "VXGLVF.TR.Fish.Eye", "VXGLVF.TR.Displacement.map", "VXGLVF.TR.Wipe.Gently.To", "VXGLVF.TR.Wipe.Circle",
    "VXGLVF.TR.Wipe.2Way.Diagonal", "VXGLVF.TR.Wipe.Bow.Tie", "VXGLVF.TR.Wipe.Pin.Wheel",
    "VXGLVF.TR.Directional.Warp.To", "VXGLVF.TR.Doom.Screen", "VXGLVF.TR.Luminance.Melt",
    "VXGLVF.TR.Flying.Sharp.Lines", "VXGLVF.TR.Spread.And.Shrink", "VXGLVF.TR.Diamond.Open.Close",
    "VXGLVF.TR.Ellipse.Open.Close", "VXGLVF.TR.Circle.Open.Close", "VXGLVF.TR.Heart.Open.Close",
    "VXGLVF.TR.Split.Shift", "VXGLVF.TR.Blind.Band.03", "VXGLVF.TR.Pull.To.02",
};

// The services ahead of the lists, all filters.
const char* const kCoreFilters[] = {"VXGLVFilter", "movit.convert", "VXGLVF.Resize",
                                    "VXGLVF.Resample", "VXGLVF.Text", "VXGLVF.Motion"};

// Turns a repository list into plain strings that the tests can search and compare. MLT properties
// keep their entries in the order they were added, so walking the indexes from 0 yields the names
// in registration order, which the order tests depend on. The values stored under the names are
// not looked at.
std::vector<std::string> Names(mlt_properties list)
{
    std::vector<std::string> names;
    // The null check sits in the loop condition, so a null list gives an empty vector and the
    // caller's expectation fails instead of the count being read from nothing.
    for (int i = 0; list && i < mlt_properties_count(list); ++i)
        names.emplace_back(mlt_properties_get_name(list, i));
    return names;
}

// The run of names that starts at first, as long as want.
std::vector<std::string> RunFrom(const std::vector<std::string>& names, const std::string& first, size_t count)
{
    // The comparison is exact and case-sensitive, and the first match wins, so a name that occurs
    // twice starts the run at its earlier place.
    auto it = std::find(names.begin(), names.end(), first);
    // A missing start name gives an empty run. Compared with a non-empty expected list, that shows
    // up as a failed expectation, and the arithmetic below never starts from the end iterator.
    if (it == names.end())
        return {};
    // At least 1 here, because the iterator is known to point at an element. The cast gives
    // std::min two arguments of the same type.
    const size_t left = static_cast<size_t>(names.end() - it);
    // The length is capped at what is left, so the range cannot run past the end. With 10 names, a
    // start at index 7 and a count of 5, 3 are left and 3 names come back; the shorter vector then
    // differs from the expected one by its size.
    return {it, it + static_cast<std::ptrdiff_t>(std::min(count, left))};
}

// Adds nothing to the shared MLT fixture except the suite name. The tests below call
// mlt_factory_repository() without any set-up of their own, so they rely on the factory having
// been initialised before their bodies run. They only read from the repository.
class EntryTest : public vxtest::MltTest {};

// Joins the four tables into one expected list and compares it with an unbroken stretch of the
// served filters. A swapped pair, a gap or a foreign name inside the stretch fails the test, while
// filters before or after it do not matter here.
TEST_F(EntryTest, FiltersAreRegisteredInTheModulesOrder)
{
    const auto filters = Names(mlt_repository_filters(mlt_factory_repository()));
    // The order in which the tables are appended is itself part of what is tested: core filters,
    // then backgrounds, shapes and the filter list. Changing the order of these inserts changes
    // the order demanded of the module.
    std::vector<std::string> expected(std::begin(kCoreFilters), std::end(kCoreFilters));
    expected.insert(expected.end(), std::begin(kBackgrounds), std::end(kBackgrounds));
    expected.insert(expected.end(), std::begin(kShapes), std::end(kShapes));
    expected.insert(expected.end(), std::begin(kFilters), std::end(kFilters));
    // The length of the compared run comes from the tables, so a table that lost its tail would
    // merely ask for a shorter run: without the last filter, 261 names would be compared and still
    // match. The fixed sizes rule that out, and a service added to a table needs its number
    // changed here too.
    ASSERT_EQ(std::size(kBackgrounds), 32u);
    ASSERT_EQ(std::size(kShapes), 24u);
    ASSERT_EQ(std::size(kFilters), 200u);
    // The start name has to be the first entry of kCoreFilters, since the run and the expected
    // list are compared from their first elements on.
    EXPECT_EQ(RunFrom(filters, "VXGLVFilter", expected.size()), expected);
}

// Checks the service kinds against each other: a name must turn up in the list of its own kind and
// be absent from another. Only membership counts, not the position in a list.
TEST_F(EntryTest, TheTimeWarpIsAProducerAndNoFilterIsATransition)
{
    mlt_repository repository = mlt_factory_repository();
    const auto producers = Names(mlt_repository_producers(repository));
    EXPECT_NE(std::find(producers.begin(), producers.end(), "VXSERVICE.TimeWarp"), producers.end());
    const auto filters = Names(mlt_repository_filters(repository));
    EXPECT_EQ(std::find(filters.begin(), filters.end(), "VXSERVICE.TimeWarp"), filters.end());
    const auto transitions = Names(mlt_repository_transitions(repository));
    // Only kFilters is walked. The names in kTransFilters are left out on purpose of this check,
    // since "VXGLVF.Fade" and others there are transitions as well and would fail it.
    for (const char* id : kFilters)
        EXPECT_EQ(std::find(transitions.begin(), transitions.end(), id), transitions.end()) << id;
}

// The transitions in order, spelled as served; "VXGLVF.Fade" is also a
// transition filter, while the overlay, blend, matte and displacement are
// transitions only.
TEST_F(EntryTest, TransitionsAreRegisteredInTheModulesOrder)
{
    mlt_repository repository = mlt_factory_repository();
    const auto transitions = Names(mlt_repository_transitions(repository));
    // Fixes the table size for the same reason as in the filter order test: the run below is only
    // as long as the table.
    ASSERT_EQ(std::size(kTransitions), 39u);
    const std::vector<std::string> expected(std::begin(kTransitions), std::end(kTransitions));
    // "VXGLVF.Overlay" is the first entry of kTransitions, so the 39 names from there on must
    // match one by one. Transitions outside that run are not judged here; the count test covers
    // those with the module's prefix.
    EXPECT_EQ(RunFrom(transitions, "VXGLVF.Overlay", expected.size()), expected);
    // Transition filters are a kind of their own, so one identifier can be registered under both
    // kinds. This one is the second entry of kTransitions and the first of kTransFilters.
    EXPECT_TRUE(vxmlcore_repository_has_transfilter(repository, "VXGLVF.Fade"));
    // These four are the whole difference between the two tables: 39 transitions less 4 leaves the
    // 35 names of kTransFilters.
    for (const char* only : {"VXGLVF.Overlay", "VXGLVF.TR.Blend.Photoshop", "VXGLVF.TR.Alpha.Luma.Matte",
                             "VXGLVF.TR.Displacement.map"})
        EXPECT_FALSE(vxmlcore_repository_has_transfilter(repository, only)) << only;
    // Near misses of served names: "Map" for "map", "Tr" for "TR", and "VXGLVF.TR.Fade" without
    // its ".To". Tidying the spelling in the module would break this check as well as the order
    // check above.
    for (const char* other : {"VXGLVF.TR.Displacement.Map", "VXGLVF.Tr.Fade.To", "VXGLVF.TR.Fade"})
        EXPECT_EQ(std::find(transitions.begin(), transitions.end(), other), transitions.end()) << other;
}

// Everything the module registers: 6 core filters, the time warp, 32
// backgrounds, 24 shapes, 200 filters, 39 transitions and 35 transition
// filters.
TEST_F(EntryTest, CountsOfRegisteredServices)
{
    mlt_repository repository = mlt_factory_repository();
    const auto filters = Names(mlt_repository_filters(repository));
    // rfind with position 0 can match only at the start, so it works as a prefix test.
    // "VXGLVFilter" passes it too, since it begins with "VXGLVF"; "movit.convert" is the one core
    // filter that needs naming. Counting over the whole list also notices an extra service outside
    // the run that the order test compares.
    const size_t ours = static_cast<size_t>(std::count_if(filters.begin(), filters.end(), [](const std::string& n) {
        return n.rfind("VXGLVF", 0) == 0 || n == "movit.convert";
    }));
    // 6 + 32 + 24 + 200 = 262.
    EXPECT_EQ(ours, 262u);
    ASSERT_EQ(std::size(kTransFilters), 35u);
    size_t transFilters = 0;
    // Each name is asked for by itself, so the sum counts how many of the table's names are served
    // and says nothing about their order.
    for (const char* id : kTransFilters)
        transFilters += vxmlcore_repository_has_transfilter(repository, id) ? 1 : 0;
    EXPECT_EQ(transFilters, 35u);
    const auto transitions = Names(mlt_repository_transitions(repository));
    // count_if returns a signed difference, hence the plain 39 beside the unsigned literals
    // elsewhere. The prefix keeps transitions with other names out of the count.
    EXPECT_EQ(std::count_if(transitions.begin(), transitions.end(),
                            [](const std::string& n) { return n.rfind("VXGLVF", 0) == 0; }),
              39);
    // 262 + 1 + 39 + 35 = 337. The 1 stands for the time warp, whose presence among the producers
    // has its own test. The total counts registrations, not distinct names: "VXGLVF.Fade" is in it
    // twice, as a transition and as a transition filter.
    EXPECT_EQ(ours + 1 + 39 + transFilters, 337u);
    // The filter list is not served as transition filters.
    EXPECT_FALSE(vxmlcore_repository_has_transfilter(repository, "VXGLVF.Saturation"));
    // Identifiers match exactly: no other spelling is served.
    for (const char* other : {"VXGLVF.Mirror", "VXGLVF.Letter.Box", "VXGLVF.Fade.In.To.Colour", "VXGLVF.Shape.Line",
                              "VXGLVF.Shape.Rect", "VXGLVF.Shape.Circle", "VXGLVF.BG.Loosening.Paint"})
        EXPECT_EQ(std::find(filters.begin(), filters.end(), other), filters.end()) << other;
}

} // namespace
