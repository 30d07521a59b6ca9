VARYING vec3 spriteAt;
VARYING vec4 shade;

void MAIN() {
    FRAGCOLOR = textureLod(sprites, spriteAt.xy, 0.0) * shade * clamp(spriteAt.z, 0.0, 1.0);
}
