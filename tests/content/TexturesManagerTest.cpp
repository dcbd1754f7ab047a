/*
 * Checks how textures made from bytes are queued, shared by key, counted by use and released. Each
 * View hands out a callback and records what comes back, so a test can tell no answer from an
 * empty one. Tests that need requests to wait first spend the frame's one decode through Occupy.
 */
#include "content/textures/TexturesManager.h"

#include "engine/render/Codecs.h"
#include "foundation/SceneEventsManager.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

// The callback is made from the object and the method, so a newly made one still matches an
// earlier request when StopLoadingTexture withdraws it.
struct View : Object
{
    TextureCallback Callback() { return {this, &View::ApplyTex}; }

    void ApplyTex(const Texture& given)
    {
        texture = given;
        ++calls;
    }

    Texture texture;
    int calls = 0;
};

class TextureCache : public EngineTest
{
public:
    void Ask(const std::string& key, View& view)
    {
        cache.LoadTextureFromBytes(key, {.Bytes = Codecs::EncodePng(Bitmap(4, 4))}, view.Callback());
    }

    /// Uses up this frame's decode, so that later requests wait.
    void Occupy() { Ask("other", _other); }

    TexturesManager cache;
    View a, b, c;

private:
    View _other;
};

TEST_F(TextureCache, OneTextureAFrameIsSharedUntilItsLastUseIsGivenBack)
{
    Occupy();
    Ask("k", a);
    Ask("later", c);
    // Joins the request for "k" already in the queue, so one decode answers a and b while "later"
    // waits.
    Ask("k", b);
    Step();
    EXPECT_EQ(a.texture.Name(), "k");
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(c.calls, 0);

    Ask("k", c);
    Step(2);
    // ApplyTex keeps only the latest texture, so "k" must reach c after "later" for this to hold.
    EXPECT_EQ(c.texture, a.texture);
    cache.UnloadImageTexture("k");
    cache.UnloadImageTexture("k");
    EXPECT_TRUE(a.texture);
    // The third return matches the third use, by c; the first two must leave the texture alive.
    cache.UnloadImageTexture("k");
    EXPECT_FALSE(a.texture);
    EXPECT_FALSE(cache.ContainsTexture("k"));
}

TEST_F(TextureCache, OnlyRequestsThatStillStandCountAsUses)
{
    Occupy();
    Ask("k", a);
    // c has not asked for "k", so this must not disturb the request of a.
    cache.StopLoadingTexture("k", c.Callback());
    Ask("k", b);
    cache.StopLoadingTexture("k", b.Callback());
    {
        // Destroyed while its request waits, so it must not count as a use. With b withdrawn too,
        // one unload is enough at the end.
        View gone;
        Ask("k", gone);
    }
    Ask("withdrawn", c);
    cache.StopLoadingTexture("withdrawn");
    Step(3);

    EXPECT_TRUE(a.texture);
    EXPECT_EQ(b.calls + c.calls, 0);
    EXPECT_FALSE(cache.ContainsTexture("withdrawn"));
    cache.UnloadImageTexture("k");
    EXPECT_FALSE(a.texture);
}

TEST_F(TextureCache, BadBytesGiveNothingAndTheQueueGoesOn)
{
    cache.LoadTextureFromBytes("none", {}, a.Callback());
    cache.LoadTextureFromBytes("empty", {.Bytes = Bytes()}, a.Callback());
    cache.LoadTextureFromBytes("junk", {.Bytes = ToBytes("junk")}, a.Callback());
    // 31 bytes is less than half a byte for each of the 64 pixels, which would take 32.
    cache.LoadTextureFromBytes("short", {.Bytes = Bytes(31), .Size = {8, 8}, .IsRawTexture = true}, a.Callback());
    Ask("k", b);
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_FALSE(a.texture);
        Step();
    }
    // Each bad request is still answered once, with an empty texture.
    EXPECT_EQ(a.calls, 4);
    EXPECT_TRUE(b.texture);
}

TEST_F(TextureCache, UnloadingTheSceneSparesMusicCoversAndTexturesThatWereTakenOver)
{
    View taken;
    cache.Initialize();
    Ask("music.music1", a);
    Ask("k", b);
    Ask("taken", taken);
    Step(2);
    cache.RemoveImageTexture("taken");
    // The decodes so far went to the music cover at once and to "k" and "taken" in the two frames,
    // so this one has to wait when the scene is unloaded.
    Ask("waiting", c);
    SceneEventsManager::OnSceneUnloadedSignal.Raise();
    Step(2);

    EXPECT_TRUE(a.texture);
    EXPECT_TRUE(taken.texture);
    EXPECT_FALSE(b.texture);
    EXPECT_EQ(c.calls, 0);
    Ask("waiting", c);
    EXPECT_TRUE(c.texture);
}

} // namespace
} // namespace pelmora::test
