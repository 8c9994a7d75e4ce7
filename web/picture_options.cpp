#include "web/picture_options.h"

#include "output/physical_size.h"

namespace web {

output::image_options picture_options(std::string_view size, std::string_view dpi) {
  output::image_options o;
  o.dpi = output::parse_dpi(dpi);
  const output::size_request asked = output::parse_size(size);
  o.size = output::resolve(asked, o.dpi);
  o.millimetres = asked.millimetres;
  o.requested = asked;
  // The page always gives a resolution, as --dpi does.
  o.physical = true;
  return o;
}

}  // namespace web
