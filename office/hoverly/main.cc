// hoverly: the floating utility, a small button on the title bar of the
// window in front whose menu translates that window's text.
#include <string>
#include <vector>

#include "office/hoverly/utility_app.h"

int main(int argc, char** argv) {
    return hoverly::RunUtility(std::vector<std::string>(argv, argv + argc));
}
