/*
 * Encodes a stereo sound as Ogg Vorbis and writes it to a file. Samples go through the encoder in
 * chunks, come out as packets, and are gathered into pages that are written as they fill up. The
 * Encoder's constructor writes the headers, so Encode can follow at once, and it ends the stream,
 * so each Encoder serves for one sound.
 */
#include "sounds/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace tilewyrm::sounds {
namespace {

constexpr float kQuality = 0.5f;
constexpr int kStreamSerial = 1;
constexpr size_t kSamplesAtOnce = 4096;

/// Owns the encoder's state while it writes one stream.
class Encoder {
public:
    explicit Encoder(std::ostream& file) : file(file) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, kStreamSerial);
        WriteHeaders();
    }

    // The destructor frees what the C structures point to, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Clears in reverse order of setup, as block and state still refer to what was set up
        // before them.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Encode(const Sound& sound) {
        // 10000 samples go in as 4096, 4096 and 1808. The right channel must be at least as long
        // as the left, whose size alone is used.
        for (size_t first = 0; first < sound.left.size(); first += kSamplesAtOnce) {
            const int count = static_cast<int>(std::min(kSamplesAtOnce, sound.left.size() - first));
            // The library hands out room for this chunk only, so the buffer has to be fetched anew
            // each time.
            float** channels = vorbis_analysis_buffer(&state, count);
            std::copy_n(&sound.left[first], count, channels[0]);
            std::copy_n(&sound.right[first], count, channels[1]);
            Submit(count);
        }
        Submit(0);  // ends the stream
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing forces the headers out even though they do not fill a page, because the format
        // wants the audio to begin on a fresh one.
        WritePages(ogg_stream_flush);
    }

    void Submit(int samples) {
        vorbis_analysis_wrote(&state, samples);
        // A chunk may complete no block, one or several, so this runs until the encoder wants more
        // samples.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

    // The function passed in decides when a page is due: flush takes whatever is waiting, pageout
    // only full pages and the last one.
    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&stream, &page) != 0;) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    // Only a reference, so the stream must outlive the encoder.
    std::ostream& file;
    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

void WriteOggFile(const std::filesystem::path& path, const Sound& sound) {
    std::ofstream file(path, std::ios::binary);
    Encoder(file).Encode(sound);
    // Failures to open or write leave the stream in a failed state, so this one check at the end
    // catches them all.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tilewyrm::sounds
