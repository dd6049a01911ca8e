// Rotates one level's question file again and again, writing one byte to its output after each rotation, until
// it is killed: the process the kill test stops at random moments.
#include "game/QuestionBank.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace velmora;

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QuestionBank bank(argv[1]);
    const unsigned level = static_cast<unsigned>(std::atoi(argv[2]));
    for (;;) {
        bank.rotateQuestionFile(level);
        if (::write(STDOUT_FILENO, "r", 1) != 1)
            return 1;
    }
}
