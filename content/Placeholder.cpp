// Keeps the game library non-empty while subsystems are added.
namespace bd {
int gameLibraryAnchor = 0;
}
