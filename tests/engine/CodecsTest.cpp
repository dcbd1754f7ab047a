/*
 * Checks the picture codecs against a reference image, against their own output and against
 * damaged input, and checks how resizing mixes pixels.
 */
#include "engine/render/Codecs.h"
#include "engine/io/nrbf/Nrbf.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

TEST(CodecsTest, AllFiveEtc2ModesDecodeExactly)
{
    const auto blocks = nrbf::Read<Bytes>(ReadBytes(Fixture("all-modes.preview")));
    const auto expected = Codecs::Decode(ReadBytes(Fixture("all-modes.png")));
    ASSERT_TRUE(expected);
    EXPECT_TRUE(Codecs::DecodeEtc2(blocks, 256, 168) == expected);
    // 255 by 166 still fills 64 by 42 blocks of 4 by 4, so the same bytes serve. The surplus is
    // one column and the two rows at y 0 and 1.
    EXPECT_TRUE(Codecs::DecodeEtc2(blocks, 255, 166) == expected->Cropped(0, 2, 255, 166));
    EXPECT_FALSE(Codecs::DecodeEtc2(ByteView(blocks).subspan(1), 256, 168));
}

TEST(CodecsTest, ReadsWhatItWroteButNothingCutShortOrHuge)
{
    Bitmap picture(64, 48, {200, 100, 50, 255});
    picture.At(0, 0) = {1, 2, 3, 4};
    const Bytes png = Codecs::EncodePng(picture);
    const Bytes jpeg = Codecs::EncodeJpeg(picture);
    EXPECT_TRUE(Codecs::Decode(png) == picture);
    // JPEG is lossy, hence the tolerance, and the corner farthest from the odd pixel is read.
    EXPECT_NEAR(Codecs::Decode(jpeg).value().At(63, 47).r, 200, 3);

    for (const ByteView bytes : {ByteView(png), ByteView(jpeg)})
    {
        // The longest piece tried lacks 21 bytes; shorter cuts at the end are not covered.
        for (std::size_t size = 0; size < bytes.size() - 20; ++size)
            EXPECT_FALSE(Codecs::Decode(bytes.first(size))) << size;
    }
    EXPECT_FALSE(Codecs::Probe(Codecs::EncodePng(Bitmap(Codecs::MaxSide + 1, 1))));
}

TEST(CodecsTest, ResizingTakesNoColourFromClearPixels)
{
    Bitmap picture(2, 1, {0, 255, 0, 0});
    picture.At(0, 0) = {255, 0, 0, 200};
    // Alpha is the mean of 0 and 200. Colour is weighted by alpha, so the clear green adds nothing
    // and red stays at 255.
    EXPECT_TRUE(picture.Resized(1, 3) == Bitmap(1, 3, {255, 0, 0, 100}));
}

} // namespace
} // namespace pelmora::test
