#pragma once

// A text a player reads, as its translations know it: the context it is
// translated in, its English, and what tells it from another text of the
// same English. The format layer speaks in kinds and numbers; beside each
// list of kinds is a table of their words, which the windows translate, the
// page translates at the site's build and the programs without Qt print in
// English (cli/english_words.h). Qt's lupdate finds each text by the macros
// below (translations/update.sh), the page's build by web/page_texts.py.
namespace hatchlex {

struct Words {
    const char* context;
    const char* english;
    const char* disambiguation = nullptr;
};

}  // namespace hatchlex

#define HATCHLEX_WORDS(context, english) \
    ::hatchlex::Words                    \
    {                                    \
        context, english                 \
    }
#define HATCHLEX_WORDS3(context, english, disambiguation) \
    ::hatchlex::Words                                     \
    {                                                     \
        context, english, disambiguation                  \
    }
