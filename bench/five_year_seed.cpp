// Writes the benches' five-year database to a file, for end-to-end runs on a long history.
// usage: five_year_seed <path>
#include <cstdio>
#include <string>

#include "five_year_database.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path>\n", argv[0]);
        return 2;
    }
    gw::FiveYearDatabase data{"seed", gw::FiveYearDatabase::Today::Empty};
    data.db().execute("VACUUM INTO ?", {std::string(argv[1])});
    std::printf("%s\n", data.today().c_str());
    return 0;
}
