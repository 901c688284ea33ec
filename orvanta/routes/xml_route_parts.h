#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "routes/route_format_io.h"
#include "routes/xml_document.h"

// What the readers of the XML route formats say alike.
namespace orvanta::routes::detail {

// The reading of a text that is no well-formed XML.
TRouteReading NotXml(const std::string& fileName, const TXmlFault& fault);
// The reading of a document whose root element is not `expected`.
TRouteReading WrongRoot(const std::string& fileName, const xmlNode* root, std::string_view expected);
// Reads the latitude or longitude `text` found on `node` into `deg`; the
// message when there is none or it is no number.
std::optional<TRouteFileError> ReadCoordinate(const std::string& fileName, const xmlNode* node,
                                              const std::optional<std::string>& text, bool latitude, double& deg);
// The writing of a document libxml2 failed to write.
TRouteWriting NotWritten(const std::string& fileName);

}  // namespace orvanta::routes::detail
