/*
 * Renders the effects and then the music, and writes each mix to the given folder as an .ogg file
 * named after its map key. The first failed write ends the run with exit code 1, and if it was an
 * effect, the music is not even composed.
 */
#include "Compositions.h"
#include "OggEncoder.h"
#include "engine/io/Files.h"

#include <fmt/core.h>

namespace pelmora::sounds
{
namespace
{

constexpr float EffectQuality = 0.5f;
constexpr float MusicQuality = 0.2f;

bool Save(const std::filesystem::path& folder, const std::map<std::string, Mix>& mixes, float quality)
{
    for (const auto& [name, mix] : mixes)
    {
        if (!Files::WriteNow(folder / (name + ".ogg"), EncodeOgg(mix, quality)))
            return false;
        fmt::print("{}: {:.1f} s\n", name, static_cast<double>(mix.Frames().size()) / SampleRate);
    }
    return true;
}

} // namespace
} // namespace pelmora::sounds

int main(int argc, char** argv)
{
    using namespace pelmora::sounds;
    // There are no options, so a leading dash, as in "--help", brings up the usage text too.
    if (argc != 2 || argv[1][0] == '-')
    {
        fmt::print(stderr, "Writes the game's music and sound effects.\nUsage: pelmora-sounds FOLDER\n");
        return 2;
    }
    return Save(argv[1], ComposeEffects(), EffectQuality) && Save(argv[1], ComposeMusic(), MusicQuality) ? 0 : 1;
}
