#include "items/shared_strings.h"

#include "items/expat_parser.h"

namespace items {

namespace {

class table_reader final : public bounded_xml::handler {
 public:
  table_reader(std::string& pool, std::vector<std::uint32_t>& ends, std::size_t keep)
      : pool_(pool), ends_(ends), keep_(keep) {}

  void start(std::string_view element, const XML_Char**) override {
    if (element == "si") {
      in_item_ = true;
      item_start_ = pool_.size();
      text_ = {};
    } else if (in_item_) {
      text_.start(element);
    }
  }

  void end(std::string_view element) override {
    if (element == "si") {
      in_item_ = false;
      ends_.push_back(static_cast<std::uint32_t>(pool_.size()));
    } else if (in_item_) {
      text_.end(element);
    }
  }

  void text(std::string_view s) override {
    if (!in_item_ || !text_.collecting()) return;
    const std::size_t used = pool_.size() - item_start_;
    if (used < keep_) pool_.append(s.substr(0, keep_ - used));
  }

 private:
  std::string& pool_;
  std::vector<std::uint32_t>& ends_;
  std::size_t keep_;
  bool in_item_ = false;
  std::size_t item_start_ = 0;
  string_item_text text_;
};

}  // namespace

shared_strings::shared_strings(chunk_source& part, std::size_t keep, const xml_bounds& bounds,
                               const std::string& workbook, const std::string& part_name) {
  table_reader reader(pool_, ends_, keep);
  bounded_xml xml(part, reader, bounds, workbook, part_name);
  while (xml.parse()) {
  }
  parsed_ = xml.output();
}

std::string_view shared_strings::at(std::size_t i) const noexcept {
  const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(pool_).substr(begin, ends_[i] - begin);
}

}  // namespace items
