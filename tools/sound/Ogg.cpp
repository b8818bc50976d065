/*
 * Encodes one mono buffer to an Ogg Vorbis file and decodes such a file back into a buffer. Going
 * out, samples pass in blocks through the Vorbis analysis, come back as packets, and are gathered
 * by the Ogg stream into pages that go to disk. The encoder's libvorbis state lives in one object,
 * so every early return releases it. Reading takes only one channel at kRate, and a decoding error
 * drops the whole result rather than returning part of it.
 */
#include "Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace koikoi::sound {
namespace {

constexpr int kSerial = 0x6b6f696b;  // any fixed number: the same bytes every run
constexpr long kBlock = 4096;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// With flush set, partly filled pages are forced out too; without it, libogg hands over a page
// only once it has gathered enough. False means a short write.
bool writePages(ogg_stream_state& stream, std::FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, out) != static_cast<std::size_t>(page.body_len))
            return false;
    }
    return true;
}

// libvorbis's encoder state, released in the order it asks for.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Guards the destructor: dsp, block and stream are set up only after the encoder settings were
    // accepted, so before that they must not be cleared.
    bool started = false;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

}  // namespace

bool writeOgg(const std::string& file, const Buffer& samples, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, kRate, quality) != 0) return false;
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.started = true;

    File out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) return false;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // Vorbis audio has to begin on a fresh page, so the header packets are flushed out before any
    // sound goes in.
    if (!writePages(e.stream, out.get(), true)) return false;

    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096 and 1808, then a count of 0 closes the stream.
        const long count = static_cast<long>(std::min<std::size_t>(kBlock, samples.size() - at));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                      samples.begin() + static_cast<std::ptrdiff_t>(at) + count, buffer[0]);
            at += static_cast<std::size_t>(count);
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));  // 0: the end of the sound
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
                ogg_stream_packetin(&e.stream, &packet);
                if (!writePages(e.stream, out.get(), false)) return false;
                ended = ended || packet.e_o_s;
            }
        }
        // Ends the loop even if no packet carried the end mark; otherwise it would keep submitting
        // zero counts.
        if (count == 0 && !ended) ended = true;
    }
    if (!writePages(e.stream, out.get(), true)) return false;
    // release() keeps the deleter from closing the file twice, and the result of fclose catches
    // buffered data that failed to reach the disk.
    return std::fclose(out.release()) == 0;
}

std::optional<Buffer> readOgg(const std::string& file, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    // Created only once the open has succeeded, so ov_clear runs on every later return.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&vf, ov_clear);
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels != 1 || info->rate != kRate) {
        error = "not mono 44.1 kHz";
        return std::nullopt;
    }
    Buffer samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // May give fewer samples than asked for: 0 is the end of the file, a negative value an
        // error.
        const long got = ov_read_float(&vf, &pcm, static_cast<int>(kBlock), &section);
        if (got == 0) break;
        if (got < 0) {
            error = "damaged Vorbis data";
            return std::nullopt;
        }
        samples.insert(samples.end(), pcm[0], pcm[0] + got);
    }
    if (samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return samples;
}

}  // namespace koikoi::sound
