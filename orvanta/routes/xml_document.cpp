#include "routes/xml_document.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>

namespace orvanta::routes::detail {
namespace {

const xmlChar* Chars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string Copy(const xmlChar* text) { return text == nullptr ? std::string() : reinterpret_cast<const char*>(text); }

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Keeps the parser's first error (warnings aside) where ParseXml can read
// it, instead of libxml2 printing it.
void KeepFirstError(void* context, xmlError* error) {
    auto* parser = static_cast<xmlParserCtxt*>(context);
    auto* fault = static_cast<std::optional<TXmlFault>*>(parser->_private);
    if (fault == nullptr || fault->has_value() || error == nullptr || error->level < XML_ERR_ERROR) return;
    std::string message = Trimmed(Copy(reinterpret_cast<const xmlChar*>(error->message)));
    *fault = TXmlFault{message.empty() ? "XML error " + std::to_string(error->code) : message, error->line};
}

struct TParserFree {
    void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};

}  // namespace

TXmlDoc ParseXml(std::string_view text, TXmlFault& fault) {
    xmlInitParser();
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        fault = {"document too large", 0};
        return nullptr;
    }
    const std::unique_ptr<xmlParserCtxt, TParserFree> parser(xmlNewParserCtxt());
    if (!parser) {
        fault = {"libxml2 does not start", 0};
        return nullptr;
    }
    std::optional<TXmlFault> first;
    parser->_private = &first;
    parser->sax->serror = KeepFirstError;
    parser->sax->warning = nullptr;
    parser->sax->error = nullptr;
    TXmlDoc doc(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOWARNING));
    if (doc && parser->wellFormed && !first && xmlDocGetRootElement(doc.get()) != nullptr) return doc;
    fault = first.value_or(TXmlFault{"no XML document", 0});
    return nullptr;
}

std::string_view LocalName(const xmlNode* node) {
    return node->name == nullptr ? std::string_view() : reinterpret_cast<const char*>(node->name);
}

std::vector<const xmlNode*> ChildElements(const xmlNode* node, std::string_view name) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && LocalName(child) == name) children.push_back(child);
    return children;
}

const xmlNode* ChildElement(const xmlNode* node, std::string_view name) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && LocalName(child) == name) return child;
    return nullptr;
}

std::string ElementText(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = Copy(content);
    xmlFree(content);
    return Trimmed(text);
}

std::optional<std::string> ChildText(const xmlNode* node, std::string_view name) {
    const xmlNode* child = ChildElement(node, name);
    if (child == nullptr) return std::nullopt;
    return ElementText(child);
}

std::optional<std::string> Attribute(const xmlNode* node, std::string_view name) {
    const std::string key(name);
    xmlChar* value = xmlGetNoNsProp(node, Chars(key.c_str()));
    if (value == nullptr) return std::nullopt;
    std::string text = Copy(value);
    xmlFree(value);
    return text;
}

std::string_view NamespaceOf(const xmlNode* node) {
    if (node->ns == nullptr || node->ns->href == nullptr) return {};
    return reinterpret_cast<const char*>(node->ns->href);
}

int LineOf(const xmlNode* node) {
    const long line = xmlGetLineNo(node);
    return line > 0 && line < INT_MAX ? static_cast<int>(line) : 0;
}

TXmlWriter::TXmlWriter() {
    xmlInitParser();
    buffer_ = xmlBufferCreate();
    writer_ = buffer_ != nullptr ? xmlNewTextWriterMemory(buffer_, 0) : nullptr;
    ok_ = writer_ != nullptr;
    if (!ok_) return;
    Check(xmlTextWriterSetIndent(writer_, 1));
    Check(xmlTextWriterSetIndentString(writer_, Chars("  ")));
    Check(xmlTextWriterStartDocument(writer_, "1.0", "UTF-8", nullptr));
}

TXmlWriter::~TXmlWriter() {
    if (writer_ != nullptr) xmlFreeTextWriter(writer_);
    if (buffer_ != nullptr) xmlBufferFree(buffer_);
}

void TXmlWriter::Check(int result) {
    if (result < 0) ok_ = false;
}

void TXmlWriter::StartRoot(std::string_view name, std::string_view ns) {
    if (!ok_) return;
    const std::string n(name), uri(ns);
    Check(xmlTextWriterStartElementNS(writer_, nullptr, Chars(n.c_str()), Chars(uri.c_str())));
}

void TXmlWriter::Start(std::string_view name) {
    if (!ok_) return;
    const std::string n(name);
    Check(xmlTextWriterStartElement(writer_, Chars(n.c_str())));
}

void TXmlWriter::StartPrefixed(std::string_view prefix, std::string_view name, std::string_view ns) {
    if (!ok_) return;
    const std::string p(prefix), n(name), uri(ns);
    Check(xmlTextWriterStartElementNS(writer_, Chars(p.c_str()), Chars(n.c_str()), Chars(uri.c_str())));
}

void TXmlWriter::Attribute(std::string_view name, std::string_view value) {
    if (!ok_) return;
    const std::string n(name), v(value);
    Check(xmlTextWriterWriteAttribute(writer_, Chars(n.c_str()), Chars(v.c_str())));
}

void TXmlWriter::Text(std::string_view text) {
    if (!ok_) return;
    const std::string t(text);
    Check(xmlTextWriterWriteString(writer_, Chars(t.c_str())));
}

void TXmlWriter::Element(std::string_view name, std::string_view text) {
    if (!ok_) return;
    const std::string n(name), t(text);
    Check(xmlTextWriterStartElement(writer_, Chars(n.c_str())));
    if (!t.empty()) Check(xmlTextWriterWriteString(writer_, Chars(t.c_str())));
    Check(xmlTextWriterEndElement(writer_));
}

void TXmlWriter::End() {
    if (!ok_) return;
    Check(xmlTextWriterEndElement(writer_));
}

std::optional<std::string> TXmlWriter::Finish() {
    if (!ok_) return std::nullopt;
    Check(xmlTextWriterEndDocument(writer_));
    Check(xmlTextWriterFlush(writer_));
    if (!ok_) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_)),
                       static_cast<std::size_t>(xmlBufferLength(buffer_)));
}

}  // namespace orvanta::routes::detail
