/*
 * Reads variant numbers out of clip names and filters, mixes, resamples, loops and levels sample
 * buffers. A BandPass carries its own history, so one instance serves one signal, fed in order,
 * and gives silence until Set has run. The buffer functions edit in place, except Resample, which
 * returns a new buffer, and ActiveRms, which only measures so that Level can derive its gain.
 */
#include "clip_gen/dsp.hpp"

#include <algorithm>
#include <cctype>

namespace clipgen {

int Clip::Variant() const {
  std::size_t end = name.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  std::size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  // Capping the run at four digits keeps stoi within int range. Text after the digits is skipped,
  // so "car3_loop" gives 3.
  if (begin == end || end - begin > 4) return 0;
  return std::stoi(name.substr(begin, end - begin));
}

void BandPass::Set(double centre, double q, int rate) {
  // The clamp keeps the centre below half the rate: at 22050 Hz it stops at 9922.5. Only
  // coefficients change here; the history stays, so a sweep continues without restarting the
  // filter.
  double w = 2 * kPi * std::clamp(centre, 20.0, rate * 0.45) / rate;
  double alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha;
  b0 = alpha / a0;
  b2 = -alpha / a0;
  a1 = -2 * std::cos(w) / a0;
  a2 = (1 - alpha) / a0;
}

double BandPass::Run(double x) {
  double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

void Mix(Buffer& dst, const Buffer& src, std::size_t at, double gain, bool wrap) {
  if (dst.empty()) return;
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::size_t j = at + i;
    if (j >= dst.size()) {
      if (!wrap) return;
      // Modulo rather than one subtraction, so a src longer than dst can wrap several times.
      j %= dst.size();
    }
    dst[j] += static_cast<float>(gain * src[i]);
  }
}

Buffer Resample(const Buffer& buf, double ratio) {
  if (buf.empty() || ratio <= 0) return buf;
  Buffer out(static_cast<std::size_t>(static_cast<double>(buf.size()) / ratio));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double at = static_cast<double>(i) * ratio;
    std::size_t k = static_cast<std::size_t>(at);
    double f = at - static_cast<double>(k);
    // With ratio 1.5, output 3 reads position 4.5, halfway between samples 4 and 5. The clamps
    // repeat the last sample at the end.
    float a = buf[std::min(k, buf.size() - 1)], b = buf[std::min(k + 1, buf.size() - 1)];
    out[i] = static_cast<float>(a + (b - a) * f);
  }
  return out;
}

void FadeEdges(Buffer& buf, int rate, double inSeconds, double outSeconds) {
  std::size_t in = std::min(buf.size(), static_cast<std::size_t>(inSeconds * rate));
  std::size_t out = std::min(buf.size(), static_cast<std::size_t>(outSeconds * rate));
  for (std::size_t i = 0; i < in; ++i) buf[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void CloseLoop(Buffer& buf, std::size_t frames) {
  if (buf.size() <= frames) {
    buf.resize(frames);
    return;
  }
  std::size_t overlap = buf.size() - frames;
  for (std::size_t i = 0; i < overlap; ++i) {
    // Equal power: the two ends are unrelated noise as often as not.
    double t = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
    // At i = 0 this is almost purely buf[frames], the sample rendered right after buf[frames - 1],
    // which becomes the loop's last.
    buf[i] = static_cast<float>(buf[i] * std::sin(t * kPi / 2) + buf[frames + i] * std::cos(t * kPi / 2));
  }
  buf.resize(frames);
}

double ActiveRms(const Buffer& buf, int rate) {
  std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(rate / 50));
  std::vector<double> energies;
  for (std::size_t at = 0; at < buf.size(); at += window) {
    double sum = 0;
    std::size_t end = std::min(buf.size(), at + window);
    for (std::size_t i = at; i < end; ++i) sum += static_cast<double>(buf[i]) * buf[i];
    // Dividing by the real length keeps a short last window comparable.
    energies.push_back(sum / static_cast<double>(end - at));
  }
  double loudest = energies.empty() ? 0 : *std::max_element(energies.begin(), energies.end());
  double sum = 0;
  int count = 0;
  for (double e : energies)
    if (e >= loudest * 0.01) {
      sum += e;
      ++count;
    }
  return count ? std::sqrt(sum / count) : 0;
}

void Level(Buffer& buf, int rate, double targetRms, double ceiling) {
  double rms = ActiveRms(buf, rate);
  // Near-silence gets gain 0 instead of a huge boost.
  double gain = rms > 1e-9 ? targetRms / rms : 0;
  const double knee = ceiling * 0.75, room = ceiling - knee;
  for (float& s : buf) {
    // With ceiling 0.8 the knee is 0.6, and a peak of 1.0 lands near 0.793.
    double x = s * gain, a = std::fabs(x);
    // Above the knee, peaks bend smoothly towards the ceiling rather than being cut.
    if (a > knee) a = knee + room * std::tanh((a - knee) / room);
    s = static_cast<float>(std::copysign(a, x));
  }
}

}  // namespace clipgen
