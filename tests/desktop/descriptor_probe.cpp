// Writes the descriptors it was started with, one a line in ascending order,
// to the file named by its first argument: what an editor would inherit.
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    DIR *listing = opendir("/proc/self/fd");
    if (!listing)
        return 1;
    std::vector<int> descriptors;
    while (const dirent *entry = readdir(listing))
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(listing))
            descriptors.push_back(std::atoi(entry->d_name));
    closedir(listing);
    std::sort(descriptors.begin(), descriptors.end());
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    for (const int fd : descriptors)
        std::fprintf(out, "%d\n", fd);
    return std::fclose(out) == 0 ? 0 : 1;
}
