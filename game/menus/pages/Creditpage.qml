import Kit
import "../framework"

MenuPage {
    component Role: Caption { centered: true; bold: true; color: Theme.accent; font.capitalization: Font.AllUppercase; topPadding: Theme.l }
    component Names: Heading { centered: true }

    Roll {
        Display { text: "WAKE BLITZ"; centered: true; color: Theme.primary }
        Role { text: "Design, code, art and sound" }
        Names { text: "The Wake Blitz team" }
        Role { text: "Built with" }
        Names { text: "Qt · Bullet · OpenAL Soft · curl · OpenSSL · ENet" }
        Names { text: "glm · fmt · spdlog · zlib · pugixml · SQLite" }
        Role { text: "Type and icons" }
        Names { text: "Inter · Noto · Material Icons" }
        Role { text: "And you" }
        Names { text: "Thank you for riding" }
    }
}
