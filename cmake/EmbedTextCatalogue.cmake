# Writes the text catalogue into a C++ source as a raw string literal, so the core library
# carries its texts without any resource system. Run with -DINPUT=<json> -DOUTPUT=<cpp>.
get_filename_component(name "${INPUT}" NAME)
file(READ "${INPUT}" catalogue)
string(FIND "${catalogue}" ")gwtexts\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter )gwtexts\"")
endif()
file(WRITE "${OUTPUT}"
  "// Generated from resources/texts/${name}; edit that file instead.\n"
  "#include \"core/texts.h\"\n\n"
  "std::string_view gw::embeddedEnglishCatalogue() {\n"
  "    return R\"gwtexts(${catalogue})gwtexts\";\n"
  "}\n")
