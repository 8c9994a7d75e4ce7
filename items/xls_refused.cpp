#include "items/xls_book.h"

#include "findings/failure.h"

// The browser's list reader has no libfreexl, whose C code reads files
// through the system's file calls; an .xls list is refused there with the
// formats that do read.

namespace items {

xls_book::xls_book(const byte_source& source) : source_(source), name_(source.name()) {
  findings::finding found;
  found.what = findings::kind::xls_not_read_here;
  found.file = name_;
  throw findings::failure(std::move(found));
}

xls_book::~xls_book() = default;

std::unique_ptr<record_source> xls_book::open(std::size_t) { return nullptr; }

}  // namespace items
