VARYING vec2 spriteAt;
VARYING vec4 shade;

void MAIN() {
    FRAGCOLOR = textureLod(sprites, spriteAt, 0.0) * shade;
}
