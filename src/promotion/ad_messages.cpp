/*
 * Turns the text of an advertising list into typed records. Each parse function gets a top-level
 * object from ParseObject, runs one chained Reader over it to fill a local record, and hands that
 * record out only if the reader ends without an error. Lists of records go through Records, which
 * gives each element a Reader of its own and carries that reader's error outward. A caller
 * therefore gets either a whole record or nothing plus one reason.
 */
#include "promotion/ad_messages.hpp"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace dino {
namespace {

using Json = nlohmann::json;

/// Reads keys of one JSON object into a record; the first key of the wrong type is remembered and
/// every later read is skipped, so a bad list never half-fills a record.
class Reader {
public:
  // The object is kept by reference and must outlive the reader. path is the prefix for error
  // texts: empty at the top level, otherwise ending in a dot so that a key can follow directly.
  Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

  Reader& Int(const char* key, int& out) {
    if (const Json* v = Find(key)) {
      // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
      // wrapping to a negative int. A number written as 1.0 is a floating-point value in this
      // library and is refused too.
      if (v->is_number_integer() && v->get<std::int64_t>() >= INT32_MIN && v->get<std::int64_t>() <= INT32_MAX)
        out = v->get<int>();
      else
        Fail(key, "a whole number");
    }
    return *this;
  }
  // Strict about type: 0, 1 and null are errors here, whereas Text and the list readers let null
  // pass.
  Reader& Bool(const char* key, bool& out) {
    if (const Json* v = Find(key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else Fail(key, "true or false");
    }
    return *this;
  }
  Reader& Text(const char* key, std::string& out) {
    if (const Json* v = Find(key)) {
      // A null counts as an absent key, so out keeps what it held and no error is recorded.
      if (v->is_string()) out = v->get<std::string>();
      else if (!v->is_null()) Fail(key, "text");
    }
    return *this;
  }
  // An absent or null list leaves out alone, while an empty array replaces it with an empty list.
  Reader& Ints(const char* key, std::vector<int>& out) {
    if (const Json* v = Find(key)) {
      if (v->is_null()) return *this;
      if (!v->is_array()) return Fail(key, "a list of whole numbers");
      // Elements are gathered aside and moved into out only after the last one has passed, so a
      // bad element in the middle leaves out unchanged.
      std::vector<int> read;
      for (const Json& e : *v) {
        if (!e.is_number_integer() || e.get<std::int64_t>() < INT32_MIN || e.get<std::int64_t>() > INT32_MAX)
          return Fail(key, "a list of whole numbers");
        read.push_back(e.get<int>());
      }
      out = std::move(read);
    }
    return *this;
  }
  // Builds a new colour from zeros and then replaces out as a whole. A missing channel becomes 0
  // and does not keep its earlier value: {"r": 255} gives 255, 0, 0, 0, alpha included.
  Reader& Colour(const char* key, AdColor& out) {
    if (const Json* v = Find(key)) {
      if (!v->is_object()) return Fail(key, "a colour {\"r\", \"g\", \"b\", \"a\"}");
      AdColor c;
      // The two arrays run in parallel, so a pointer and its key name must stay at the same index.
      std::uint8_t* channels[] = {&c.r, &c.g, &c.b, &c.a};
      const char* names[] = {"r", "g", "b", "a"};
      for (int i = 0; i < 4; ++i) {
        auto it = v->find(names[i]);
        if (it == v->end()) continue;
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 255)
          return Fail(key, "a colour of bytes 0..255");
        *channels[i] = static_cast<std::uint8_t>(it->get<int>());
      }
      out = c;
    }
    return *this;
  }
  // readOne is called as readOne(inner, record) for each element and need not report failure,
  // because the inner reader's error is checked right after it. T must be default-constructible;
  // keys an element lacks keep the defaults of that fresh record.
  template <class T, class ReadOne>
  Reader& Records(const char* key, std::vector<T>& out, ReadOne readOne) {
    if (const Json* v = Find(key)) {
      if (v->is_null()) return *this;
      if (!v->is_array()) return Fail(key, "a list of records");
      std::vector<T> read;
      for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& e = (*v)[i];
        // With an empty path_, key "ADItemMessages" and i = 2 this gives "ADItemMessages[2].", so
        // a bad id is reported as "ADItemMessages[2].AppID is not a whole number".
        std::string where = path_ + key + "[" + std::to_string(i) + "].";
        if (!e.is_object()) return Fail(key, "a list of records");
        T record;
        Reader inner(e, where);
        readOne(inner, record);
        if (!inner.error().empty()) {
          // The inner error already carries the full path, so it is copied as it stands; going
          // through Fail would put a second prefix and a second reason around it.
          error_ = inner.error();
          return *this;
        }
        read.push_back(std::move(record));
      }
      out = std::move(read);
    }
    return *this;
  }
  const std::string& error() const { return error_; }

private:
  // Null means either that the key is absent or that an earlier read failed. The readers do
  // nothing in both cases, which is what lets a long chain of calls run on harmlessly after the
  // first error.
  const Json* Find(const char* key) const {
    if (!error_.empty()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  // Reached only after Find has returned a value, which means error_ was still empty, so the first
  // error is never overwritten. Returning the reader lets callers leave with a single return
  // statement.
  Reader& Fail(const char* key, const char* wanted) {
    error_ = path_ + key + " is not " + wanted;
    return *this;
  }

  const Json& object_;
  std::string path_;
  std::string error_;
};

// Callback for Records. The key strings are matched exactly, including case, and the order of the
// reads decides which of several bad keys gets reported.
void ReadItem(Reader& r, AdItemMessage& m) {
  r.Int("AppID", m.AppID).Int("SortID", m.SortID).Bool("RandomAd", m.RandomAd).Bool("RandomAdPoster", m.RandomAdPoster);
  r.Text("IconChineseName", m.IconChineseName).Text("IconEnglishName", m.IconEnglishName);
  r.Text("AppleAdd", m.AppleAdd).Text("GoogleAdd", m.GoogleAdd).Text("AmazonAdd", m.AmazonAdd);
  r.Text("HuaWeiAdd", m.HuaWeiAdd).Text("OthersAdd", m.OthersAdd);
  r.Text("TitleButtonTexNameEn", m.TitleButtonTexNameEn).Text("TitleButtonTexNameCn", m.TitleButtonTexNameCn);
  r.Text("BigAdTexName", m.BigAdTexName).Text("IconAdTexName", m.IconAdTexName);
  r.Int("BigAdTexHeightEn", m.BigAdTexHeightEn).Int("BigAdTexHeightCn", m.BigAdTexHeightCn);
  r.Int("IconAdTexHeightEn", m.IconAdTexHeightEn).Int("IconAdTexHeightCn", m.IconAdTexHeightCn);
}

void ReadUnit(Reader& r, AdUnitMessage& m) {
  r.Int("AppID", m.AppID).Int("SortID", m.SortID).Text("ChineseName", m.ChineseName).Text("EnglishName", m.EnglishName);
  r.Text("AppleAdd", m.AppleAdd).Text("GoogleAdd", m.GoogleAdd).Text("AmazonAdd", m.AmazonAdd).Text("HuaWeiAdd", m.HuaWeiAdd);
  r.Text("iconName", m.iconName);
  r.Ints("AppleSmartAdList", m.AppleSmartAdList).Ints("AppleFixedAdList", m.AppleFixedAdList);
  r.Ints("GoogleSmartAdList", m.GoogleSmartAdList).Ints("GoogleFixedAdList", m.GoogleFixedAdList);
  r.Ints("AmazonSmartAdList", m.AmazonSmartAdList).Ints("AmazonFixedAdList", m.AmazonFixedAdList);
  r.Ints("HuaWeiSmartAdList", m.HuaWeiSmartAdList).Ints("HuaWeiFixedAdList", m.HuaWeiFixedAdList);
}

/// The document's top-level object, or nothing with error set; never throws.
std::optional<Json> ParseObject(const std::string& text, std::string& error) {
  // The false switches off exceptions: malformed text comes back as a discarded value, which has
  // to be tested before the value is used.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return j;
}

}  // namespace

// error is written only on failure, so callers must judge by the returned optional and not by
// whether error is empty. The parsed document j stays alive to the end of the function, as the
// Reader refers into it.
std::optional<AdMessage> ParseAdMessage(const std::string& text, std::string& error) {
  auto j = ParseObject(text, error);
  if (!j) return std::nullopt;
  AdMessage m;
  Reader r(*j, "");
  r.Int("Type", m.Type).Colour("BGColor", m.BGColor).Int("PosterNum", m.PosterNum);
  r.Int("AppMaxNum", m.AppMaxNum).Int("GoogleMaxNum", m.GoogleMaxNum).Int("AmazonMaxNum", m.AmazonMaxNum);
  r.Int("HuaWeiMaxNum", m.HuaWeiMaxNum).Int("OthersMaxNum", m.OthersMaxNum);
  r.Ints("PosterList", m.PosterList).Ints("GoogleList", m.GoogleList).Ints("AppleList", m.AppleList);
  r.Ints("AmazonList", m.AmazonList).Ints("HuaWeiList", m.HuaWeiList).Ints("OthersList", m.OthersList);
  r.Records("ADItemMessages", m.ADItemMessages, ReadItem);
  // One check after the last read is enough, since reads after a failure are skipped. The partly
  // filled m is dropped here.
  if (!r.error().empty()) {
    error = r.error();
    return std::nullopt;
  }
  return m;
}

// Works as ParseAdMessage does, with ReadUnit as the callback for its nested records.
std::optional<QuAdMessage> ParseQuAdMessage(const std::string& text, std::string& error) {
  auto j = ParseObject(text, error);
  if (!j) return std::nullopt;
  QuAdMessage m;
  Reader r(*j, "");
  r.Int("Type", m.Type).Colour("BGColor", m.BGColor).Int("MaxNum", m.MaxNum);
  r.Bool("_GeneralMode", m._GeneralMode).Int("_GeneralAdType", m._GeneralAdType);
  r.Ints("_GeneralFixedAdList", m._GeneralFixedAdList).Ints("_GeneralSmartAdList", m._GeneralSmartAdList);
  r.Records("ADUnitMessages", m.ADUnitMessages, ReadUnit);
  if (!r.error().empty()) {
    error = r.error();
    return std::nullopt;
  }
  return m;
}

}  // namespace dino
